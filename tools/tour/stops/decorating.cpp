/*
 * Photographs the decorating menu, the kitchen with its pieces in place, and the boutique. Menu
 * and boutique are worked by taps, while the furnished rooms are filled by events, which is
 * quicker than trying on each combination. The single frames are gathered and laid out on sheets.
 * Each part starts a new player, so nothing bought or placed carries over.
 */
#include <fmt/core.h>

#include "game/data/events.hpp"
#include "tour/stops.hpp"

namespace tour {
namespace {

// Both arrays are indexed by the value of DecoKind, so their order must match the enum's. They are
// separate because the words differ: "wallpaper" in image paths and picture names, but
// "button_wall" for its button.
constexpr std::string_view kKinds[] = {"floor", "wallpaper", "furniture", "walldecor"};
constexpr std::string_view kKindButtons[] = {"button_floor", "button_wall", "button_furniture",
                                             "button_walldecor"};

Box wholeScreen(Player& player) {
    return {0, 0, player.screen().W, player.screen().H};
}

// Puts a piece in its slot by event, without the menu.
void place(Player& player, const Decoration& deco) {
    player.send(game::events::set_scene_item,
                {.target = {.slot = std::string(deco.slot), .filename = deco.file}});
}

/// Each set's list, and then each of its pieces while it is tried on.
void showKind(Tour& tour, Player& player, DecoKind kind) {
    const std::string_view name = kKinds[static_cast<int>(kind)];
    player.tap(kKindButtons[static_cast<int>(kind)]);
    tour.shoot(fmt::format("deco_{}_sets", name));
    std::vector<Frame> frames;
    for (int set = 1; set <= 4; ++set) {
        player.tap(fmt::format("assets/images/deco_menu/categories/{}{}.png", name, set));
        tour.shoot(fmt::format("deco_{}_set{}", name, set));
        for (const Decoration& deco : decorations()) {
            if (deco.kind != kind || deco.set != set) continue;
            // Several objects may match the name; the first is taken.
            player.tap(player.findAll("deco_menu>" + deco.file).front());
            player.wait(400ms);
            // Frames are taken with the menu still open, so the sheet shows the piece together
            // with the list it was picked from.
            frames.push_back(player.stage().frame());
        }
        // Goes back to the list of sets, where the next category can be tapped. The one after the
        // loop goes back to the kinds, which the next call of showKind relies on.
        player.tap("deco_menu>button_back");
    }
    player.tap("deco_menu>button_back");
    tour.shootSheet(fmt::format("deco_{}_tried", name), frames, wholeScreen(player), 9);
}

void showMenu(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    player.send(game::events::leveled_up, {5});
    player.walkTo(rooms::kKitchen);
    player.tapAndWait("button_paint");
    tour.shoot("deco_kinds");
    using enum DecoKind;
    for (const DecoKind kind : {floor, wallpaper, furniture, wallDecor})
        showKind(tour, player, kind);

    // The calls above end at the list of kinds, so this tap starts from there.
    player.tap("button_furniture");
    player.tap("assets/images/deco_menu/categories/furniture1.png");
    player.tap(decorationFile(furniture, 12));
    tour.shoot("deco_prices");
    player.tap("unlock");
    player.wait(300ms);
    tour.shoot("deco_prompt");
}

/// Fills every slot, and goes on exchanging the pieces until each has been in the room.
void showFurnishedRooms(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    player.walkTo(rooms::kKitchen);
    // Grouping by slot lets one round put a piece into each slot, and the index below walk through
    // the pieces that compete for it.
    NameMap<std::vector<Decoration>> bySlot;
    for (const Decoration& deco : decorations()) bySlot[std::string(deco.slot)].push_back(deco);

    std::vector<Frame> frames;
    // Eighteen rounds reach indexes 0 to 17 in an ordinary slot, but only 0 to 8 in one that
    // alternates. A slot with more pieces than that needs more rounds here.
    for (std::size_t round = 0; round < 18; ++round) {
        for (const auto& [slot, pieces] : bySlot) {
            // The shelf gets a piece in odd rounds alone, so the picture of round 0 is taken
            // before any has been placed.
            if (slot == "shelf" && round % 2 == 0) continue;
            const bool alternates = slot == "shelf" || slot == "centerpiece" || slot == "clock";
            // Halving the round keeps the shelf from skipping pieces: rounds 1, 3 and 5 give 0, 1
            // and 2. A centerpiece or clock stays for two rounds. The remainder starts a short
            // list over: with 4 pieces, round 5 gives piece 1.
            place(player, pieces[(alternates ? round / 2 : round) % pieces.size()]);
            player.send(game::events::back_walldeco_hit);
        }
        if (round == 0) tour.shoot("deco_furnished");
        frames.push_back(player.stage().frame());
    }
    tour.shootSheet("deco_furnished_rooms", frames, wholeScreen(player), 6);
}

/// The room comes down from the menu before it can leave, and leaves whole.
void showLeavingAfterTheMenu(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    player.walkTo(rooms::kKitchen);
    player.tapAndWait("button_paint");
    player.tap("deco_menu>button_close");
    // Short enough to catch the menu on its way out.
    player.wait(200ms);
    tour.shoot("deco_closing");
    // The button must be back before it can be tapped.
    player.waitUntil([&] { return player.sees("button_right"); });
    player.tap("button_right");
    player.wait(250ms);
    tour.shoot("deco_closed_room_leaving");
}

}  // namespace

void visitDecorating(Tour& tour) {
    showMenu(tour);
    showFurnishedRooms(tour);
    showLeavingAfterTheMenu(tour);
}

void visitBoutique(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    player.send(game::events::leveled_up, {30});
    player.walkTo(rooms::kMall);
    player.tapAndWait("button_shop");
    player.tapAndWait("button_boutique");
    tour.shoot("boutique");

    std::vector<Frame> frames;
    // The number picks the data file and names the pictures; the button opens the matching list.
    for (const auto& [list, button] : {std::pair{1, "button_male"}, {2, "button_female"}}) {
        player.tap(button);
        tour.shoot(fmt::format("boutique_list{}", list));
        for (const auto& entry :
             player.app().assetManager.getData(fmt::format("boutique/boutique_options{}", list))) {
            player.tap(entry.name);
            const auto prices = player.get("priceGroup");
            // Hides the prices for this one frame, so that the sheet shows costumes alone. They
            // come back at once, because the picture of the list's end is to have them.
            prices->isVisible = false;
            frames.push_back(player.stage().frame());
            prices->isVisible = true;
        }
        player.wait(400ms);
        tour.shoot(fmt::format("boutique_list{}_end", list));
        // Returns to the two buttons, which the next pass of the loop needs.
        player.tap("boutique>button_back");
    }
    tour.shootSheet("boutique_costumes", frames,
                    Box::around(player.screen().at(0.5, 0.385), player.screen().part(0.62, 0.42)),
                    9);
}

}  // namespace tour
