#include "game/scenes/scene_kitchen.hpp"

namespace game {

SceneKitchen::SceneKitchen(App& app, Handle<Group> view) : DecoratedRoom(app, view, rooms::kKitchen, "scenes/kitchen/kitchen") {}

}  // namespace game
