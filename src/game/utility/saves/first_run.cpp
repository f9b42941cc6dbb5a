/*
 * Fills the starting tables from the game's price, color, accessory and title lists. Having the
 * keys present matters beyond a new game, since reading ownership and scores visits only the keys
 * that a table already holds.
 */
#include "game/utility/saves/first_run.hpp"

#include "game/data/costumes.hpp"
#include "game/data/decorations.hpp"
#include "game/data/game_titles.hpp"
#include "game/data/pet_colors.hpp"
#include "game/data/shop_accessories.hpp"
#include "game/data/wardrobe_catalogue.hpp"

namespace game::saves {
namespace {

OwnershipTable allLocked(const PriceTable& prices) {
    OwnershipTable table;
    // Takes over the keys alone; the prices stay in their own table.
    for (const auto& [key, terms] : prices) table[key] = {};
    return table;
}

}  // namespace

NameMap<DecoRecord> firstDecos(const RoomInfo& room) {
    return {{std::string(kWallSlot), {decorationFile(DecoKind::wallpaper, room.wallpaper)}},
            {std::string(kFloorSlot), {decorationFile(DecoKind::floor, room.floor)}}};
}

SceneData firstSceneData(const RoomInfo& room) {
    SceneData scene;
    if (room.isDecorated()) scene.decos = firstDecos(room);
    if (room.key == rooms::kMall.key) scene.costumes = allLocked(costumeTable());
    if (room.key == rooms::kBedroom.key) {
        scene.wardrobe = {.color = allLocked(colorTerms()), .items = allLocked(wardrobeTerms())};
        // Has to come after the assignment above, which replaces the whole color table with
        // default records.
        scene.wardrobe.color[std::string(kFreeColor)] = {.unlocked = true, .isBought = true};
    }
    return scene;
}

WallDecoData firstDecoData() {
    return allLocked(decoPriceTable());
}

OwnershipTable firstAccessoryData() {
    OwnershipTable table;
    for (const ShopAccessory& item : kShopAccessories) table[std::string(item.name)] = {};
    return table;
}

HighScoreTable firstHighScores() {
    HighScoreTable scores;
    // emplace leaves an existing entry alone, so a repeated title would still give a single score
    // of 0.
    for (const std::string_view title : kGameTitles) scores.emplace(title, 0);
    return scores;
}

}  // namespace game::saves
