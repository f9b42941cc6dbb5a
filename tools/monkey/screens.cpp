/*
 * Tells from a View which rooms, panels and games are showing, and whether the player is in a calm
 * room. Screens are recognised by the names of showing objects, in some cases together with the
 * scene. noteScreens() adds the label of each one it recognises to a tally, and missedScreens()
 * later strikes the tallied labels from the full list, so both must spell a label alike.
 * openPanels() and isCalm() share a list of panels but judge them differently.
 */
#include "monkey/screens.hpp"

#include <algorithm>

#include "game/data/game_titles.hpp"

namespace monkey {
namespace {

struct Panel {
    std::string_view label;
    /// The name of an object that shows only with the panel.
    std::string_view mark;
    /// Empty for any scene.
    std::string_view scene;
};

// Several panels share the mark "shop_panel", and the scene tells them apart: in the mall it
// counts as "mall directory", in the lab as "lab shop". Labels need not exclude each other, so one
// look can add several.
constexpr Panel kPanels[] = {
    {"tutorial", "tutorial"},
    {"tutorial, naming", "naming"},
    {"camera", "camera"},
    {"camera, renaming", "input_net"},
    {"menu", "bedroom_menu"},
    {"menu, options", "button_music"},
    {"menu, help", "button_previous"},
    {"wardrobe", "wardrobe"},
    {"decorations", "deco_menu"},
    {"boutique", "boutique"},
    {"price panel", "priceGroup"},
    {"lab shop", "shop_panel", rooms::kLab.scene},
    {"kitchen shop", "shop_panel", rooms::kKitchen.scene},
    {"game picker", "shop_panel", rooms::kGameRoom.scene},
    {"mall directory", "shop_panel", rooms::kMall.scene},
    {"mall cafe", "button_purchase", rooms::kMall.scene},
    {"greenhouse", "greenhouse"},
    {"greenhouse, seed shop", "shop_panel", rooms::kGarden.scene},
    {"greenhouse, seed planted", "seed_planted_card"},
    {"greenhouse, crop", "crop"},
    {"plant grown", "plant_grown"},
    {"present", "gift"},
    {"ball", "ball", rooms::kGameRoom.scene},
};

// At most one of these may be open at a time. The covers listed after them are left out of that
// count, but they too keep a room from being calm.
constexpr std::string_view kExclusivePanels[] = {
    "tutorial", "camera", "bedroom_menu", "wardrobe", "deco_menu", "boutique", "shop_panel"};
constexpr std::string_view kOtherCovers[] = {"greenhouse", "plant_grown"};

constexpr std::string_view kShower = "shower";

std::string endOf(std::string_view title) {
    return std::string(title) + ", game over";
}

}  // namespace

void noteScreens(const View& view, Tally& reached) {
    if (view.room()) reached.add(view.scene());
    if (isShowerRunning(view)) reached.add(kShower);
    for (const Panel& panel : kPanels) {
        const bool isHere = panel.scene.empty() || panel.scene == view.scene();
        if (isHere && view.shows(panel.mark)) reached.add(panel.label);
    }
    // Game titles are looked for only outside the rooms, so an object in a room that bears such a
    // name is not counted as a game.
    if (view.room()) return;
    for (const std::string_view title : kGameTitles) {
        if (!view.shows(title)) continue;
        reached.add(title);
        if (view.shows("end_game")) reached.add(endOf(title));
    }
}

std::vector<std::string> missedScreens(const Tally& reached) {
    std::vector<std::string> missed{std::string(kShower)};
    for (const RoomInfo& room : kRooms) missed.emplace_back(room.scene);
    for (const Panel& panel : kPanels) missed.emplace_back(panel.label);
    for (const std::string_view title : kGameTitles) {
        missed.emplace_back(title);
        missed.push_back(endOf(title));
    }
    // The list starts out with every label that noteScreens() can add, and those seen at least
    // once are removed.
    std::erase_if(missed, [&](const std::string& screen) { return reached[screen] > 0; });
    return missed;
}

std::vector<std::string_view> openPanels(const View& view) {
    std::vector<std::string_view> open;
    for (const std::string_view name : kExclusivePanels) {
        // A panel that is on its way down takes no input.
        if (const auto panel = view.find(name); panel && panel->takesInput) open.push_back(name);
    }
    return open;
}

// The water group may be showing with no water in it, so its drops are examined. One visible drop
// is enough, which keeps the shower running until the last has gone.
bool isShowerRunning(const View& view) {
    const auto water = view.find("shower_water").as<Group>();
    return water &&
           std::ranges::any_of(water->children(), [](const auto& drop) { return drop->isVisible; });
}

// The view is a snapshot, whereas alerts and scene changes are asked of the player at this moment.
// Pass a view taken just before, or the two halves may describe different moments.
bool isCalm(Player& player, const View& view) {
    const auto shows = [&](std::string_view name) { return view.shows(name); };
    return view.room() && !player.alert() && !player.stage().scenes.isChanging() &&
           std::ranges::none_of(kExclusivePanels, shows) &&
           std::ranges::none_of(kOtherCovers, shows) && !isShowerRunning(view);
}

}  // namespace monkey
