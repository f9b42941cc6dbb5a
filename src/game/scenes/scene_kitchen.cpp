/*
 * Describes a shop with two levels, the food categories and the rows of the chosen one, and leaves
 * the rest to the base.
 */
#include "game/scenes/scene_kitchen.hpp"

namespace game {

SceneKitchen::SceneKitchen(App& app, Handle<Group> view)
    : ShopRoom(app, std::move(view), rooms::kKitchen, "scenes/kitchen/kitchen",
               {.layout = "scenes/kitchen/kitchen_shop",
                .mainList = "scenes/kitchen/kitchen_shop_buttons",
                .mainListType = ListType::food_primary,
                .openEvent = events::food_hit,
                .closeEvent = events::close_kitchen_hit,
                .backEvent = events::back_kitchen_shop_hit}) {}

void SceneKitchen::enter() {
    ShopRoom::enter();
    sellOn(events::item_purchase);
    listen(events::primary_hit, [this](const ButtonPress& press) {
        // The number ends the list's name: 3 opens "kitchen_shop_sub_buttons3". A button without a
        // `ref` counts as 1.
        const int category = press.target.as<OptionButton>()->ref.value_or(1);
        openRows("scenes/kitchen/kitchen_shop_sub_buttons" + std::to_string(category));
    });
}

}  // namespace game
