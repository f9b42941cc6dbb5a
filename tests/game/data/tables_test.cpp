/*
 * Checks the game's data tables against each other and against fixed figures: wardrobe prices, the
 * fit of worn items, unlock levels, decorations, shop goods and the order of the rooms. No game is
 * started; the tests read the tables directly. The exact counts fail as soon as a row is added or
 * lost, so a change to a table may need new figures here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/data/accessory_fit.hpp"
#include "game/data/costumes.hpp"
#include "game/data/decorations.hpp"
#include "game/data/item_effects.hpp"
#include "game/data/rooms.hpp"
#include "game/data/shop_terms.hpp"
#include "game/data/wardrobe_catalogue.hpp"

namespace game {
namespace {

// Wardrobe items are found by the whole path of their picture, so the short names in the cases
// need the folder in front and the ending behind.
std::string item(std::string_view name) {
    return std::string(kWardrobePictures).append(name).append(".png");
}

TEST(Wardrobe, EveryEntryIsPricedAndEveryFolderShowsItsFirstVariant) {
    std::vector<std::size_t> priced;
    int folders = 0;
    for (const WardrobeCategory& category : wardrobeCategories()) {
        priced.push_back(category.terms.size());
        for (const WardrobeItem& entry : category.mainList) {
            EXPECT_TRUE(category.terms.contains(entry.file)) << entry.file;
            if (!entry.ref) continue;
            ++folders;
            // A ref counts from 1, so a folder with ref 1 opens the first variant list, whose
            // first picture must be the folder's own.
            EXPECT_EQ(category.variantLists.at(*entry.ref - 1).front().file, entry.file);
        }
    }
    EXPECT_EQ(priced,
              (std::vector<std::size_t>{35, 30, 5, 5, 5, 36, 18, 12, 10, 30, 5, 33, 5, 21, 30}));
    EXPECT_EQ(folders, 39);
    // The fifteen counts above add up to 280, so the joint table has as many rows as all the
    // categories together.
    EXPECT_EQ(wardrobeTerms().size(), 280);
}

TEST(Wardrobe, ItemsSitWhereTheirOffsetSlotAndPicturePutThem) {
    const struct {
        const char* name;
        engine::Vec2 position;
        double stretch;
    } cases[] = {
        {"Hat4.2", {-0.043, -0.01}, 1},        {"Shoes2.1", {0.007, 0.026}, 1},
        {"Cheeks4", {-0.0175, 0.035}, 1},      {"Eyelashes4", {0.002, 0.0325}, 1.1},
        {"Pattern5", {-0.0015, -0.006}, 1.2},  {"Costume2", {-0.005, -0.005}, 1.15},
        {"Costume4.1", {-0.005, 0}, 1.25},     {"Costume4.5", {-0.005, 0}, 1.25},
        {"Costume5", {-0.0025, -0.013}, 1.35}, {"Costume6.1-07", {-0.012, -0.01}, 1.25},
        {"Clothes4.4", {-0.005, 0.015}, 1},    {"Clothes4.5", {-0.005, 0}, 1.25},
        {"Clothes5.1", {-0.005, 0.01}, 1},
    };
    for (const auto& [name, position, stretch] : cases) {
        SCOPED_TRACE(name);
        const WardrobeItem* worn = findWardrobeItem(item(name));
        ASSERT_TRUE(worn);
        const AccessoryFit fit = accessoryFit(worn->file, worn->slot, {worn->equipX, worn->equipY});
        EXPECT_NEAR((fit.position - position).length(), 0, 1e-9);
        // The common scale is 0.4, and the stretch multiplies it: Costume5 comes to 0.4 * 1.35 =
        // 0.54.
        EXPECT_DOUBLE_EQ(fit.scale.y, 0.4 * stretch);
    }
}

TEST(Terms, ANewPlayerCanAffordMostCategoriesAndEveryLevelOpensSomething) {
    const auto isAffordable = [](const auto& row) {
        // The coins of a new player must cover unlocking and buying together. One such row is
        // enough for a category to count.
        return row.second.unlockPrice + row.second.price <= PetData{}.coins;
    };
    EXPECT_GE(std::ranges::count_if(wardrobeCategories(),
                                    [&](const WardrobeCategory& category) {
                                        return std::ranges::any_of(category.terms, isAffordable);
                                    }),
              13);

    std::set<int> levels;
    for (const PriceTable* table : {&wardrobeTerms(), &decoPriceTable()}) {
        for (const auto& [file, terms] : *table) levels.insert(terms.unlockLevel);
    }
    // Between 2 and 40 there are exactly 39 whole numbers, so these three checks together show
    // that no level in between is left without an item.
    EXPECT_EQ(*levels.begin(), 2);
    EXPECT_EQ(*levels.rbegin(), 40);
    EXPECT_EQ(levels.size(), 39);
}

TEST(Terms, ALevelUnlocksEverythingUpToIt) {
    OwnershipTable owned;
    unlockUpToLevel(owned, costumeTable(), 31);
    EXPECT_EQ(owned.size(), 4);
    // Reaching the level sets only the unlocked flag; the rest of the record keeps its defaults.
    EXPECT_EQ(owned["assets/images/Mall/Boutique/Female/2 Princess.png"],
              (OwnershipRecord{.unlocked = true}));
    EXPECT_EQ(costumeTable().size(), 36);
}

TEST(Decorations, FillEverySlot) {
    std::set<std::string_view> slots;
    for (const Decoration& decoration : decorations()) slots.insert(decoration.slot);
    for (const DecoSlot& slot : kDecoSlots) EXPECT_TRUE(slots.contains(slot.name)) << slot.name;
    EXPECT_EQ(decoPriceTable().size(), 130);
    EXPECT_EQ(decoPriceTable().at(decorationFile(DecoKind::floor, 11)),
              (PriceRecord{1220, 14, 560}));
}

TEST(Shops, EverythingSoldButSeedsHasAnEffect) {
    for (const auto& [key, price] : shopPrices()) {
        // Both sides are truth values and must differ: a seed has no effect, and anything else on
        // sale has one.
        EXPECT_NE(itemEffects().contains(key), key.starts_with("button_seed_")) << key;
    }
    EXPECT_EQ(shopPrices().size(), 84);
    EXPECT_EQ(itemEffects().size(), 83);
    EXPECT_EQ(std::ranges::count(firstShopState("kitchen"), true, &ShopState::value_type::second),
              13);
}

TEST(Rooms, FormARing) {
    EXPECT_EQ(rooms::kBedroom.left().scene, "scene_garden");
    EXPECT_EQ(rooms::kBedroom.right().scene, "scene_potions");
    // A step right and then left must lead back to the same room, so a neighbour changed on one
    // side only is noticed.
    for (const RoomInfo& room : kRooms) EXPECT_EQ(room.right().left().key, room.key);
}

}  // namespace
}  // namespace game
