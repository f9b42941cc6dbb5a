/*
 * Fills a new game with random wealth, purchases and stock, all drawn from the given dice. Purse
 * and purchases are written in the callback passed to start, but the stock comes afterwards, since
 * its lists are read from the asset manager of the app.
 */
#include "monkey/rich_save.hpp"

namespace monkey {

using namespace player;

namespace {

constexpr int kPurses[] = {20'000, 500'000, kMaxCount};

void buySome(OwnershipTable& table, Random& dice) {
    for (auto& [key, owned] : table) {
        // A 1 changes nothing, a 2 unlocks and a 3 unlocks and buys, so nothing is bought here
        // while locked. What was already set stays set.
        const int draw = dice.between(1, 3);
        owned.unlocked |= draw >= 2;
        owned.isBought |= draw == 3;
    }
}

void prepare(FileParsing& saves, Random& dice) {
    saves.changePetData([&](PetData& pet) {
        pet.level = dice.between(2, 60);
        pet.coins = dice.pick(kPurses);
    });
    saves.changeDecoData([&](WallDecoData& decos) { buySome(decos, dice); });
    saves.changeSceneData(rooms::kMall.key, [&](SceneData& mall) { buySome(mall.costumes, dice); });
    saves.changeSceneData(rooms::kBedroom.key, [&](SceneData& bedroom) {
        buySome(bedroom.wardrobe.items, dice);
        buySome(bedroom.wardrobe.color, dice);
    });
}

/// A few of everything that a shop list sells.
std::vector<InventoryEntry> unitsOf(App& app, const std::string& list) {
    std::vector<InventoryEntry> units;
    for (const LayoutRecord& item : app.assetManager.getData(list)) {
        // Two units of each item, so a list of three gives six entries.
        units.insert(units.end(), 2, {item.display_name, item.itemFilename, item.name});
    }
    return units;
}

void stock(App& app, Random& dice) {
    const auto fill = [&](const RoomInfo& room, const std::string& list) {
        app.fileParsing.changeSceneData(
            room.key, [&](SceneData& scene) { scene.inventory = unitsOf(app, list); });
    };
    fill(rooms::kLab, "scenes/lab/potion_shop_buttons");
    fill(rooms::kKitchen, "scenes/kitchen/kitchen_shop_sub_buttons1");
    fill(rooms::kMall, "scenes/mall/mall_shop_sub_buttons1");
    app.fileParsing.changeSceneData(rooms::kGarden.key, [&](SceneData& garden) {
        garden.seedData = unitsOf(app, "scenes/garden/seed_shop_options");
        // The same place can be drawn twice, and the later seed then replaces the earlier one. The
        // seeds must be stocked first, because front() needs an entry.
        for (int count = dice.between(0, kPileCount); count > 0; --count) {
            garden.plantedSeedData[dice.between(1, kPileCount)] = {
                garden.seedData.front().display_name,
                app.device.clock.now() - dice.between(0, 2 * kSecondsToRipen)};
        }
    });
}

}  // namespace

void startRich(Player& player, Random& dice) {
    player.start([&](FileParsing& saves) { prepare(saves, dice); });
    stock(player.app(), dice);
}

}  // namespace monkey
