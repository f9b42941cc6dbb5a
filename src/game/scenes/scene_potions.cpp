/*
 * Sets up the lab as a shop room and puts the rows of its main list on sale at each entry.
 */
#include "game/scenes/scene_potions.hpp"

namespace game {

ScenePotions::ScenePotions(App& app, Handle<Group> view)
    : ShopRoom(app, std::move(view), rooms::kLab, "scenes/lab/lab",
               {.layout = "scenes/lab/potion_shop",
                .mainList = "scenes/lab/potion_shop_buttons",
                .mainListType = ListType::shop,
                .openEvent = events::medicine_hit,
                .closeEvent = events::close_potions_hit}) {}

void ScenePotions::enter() {
    ShopRoom::enter();
    // A row's dispatch is the name of the event that sellOn() listens for.
    for (const LayoutRecord& row : panel().mainEntries()) sellOn({row.dispatch});
}

}  // namespace game
