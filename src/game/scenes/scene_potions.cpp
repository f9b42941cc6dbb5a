#include "game/scenes/scene_potions.hpp"

namespace game {

ScenePotions::ScenePotions(App& app, Handle<Group> view) : DecoratedRoom(app, view, rooms::kLab, "scenes/lab/lab") {}

}  // namespace game
