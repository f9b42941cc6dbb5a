#include "game/scenes/scene_bathroom.hpp"

namespace game {

SceneBathroom::SceneBathroom(App& app, Handle<Group> view) : DecoratedRoom(app, view, rooms::kBathroom, "scenes/bathroom/bathroom") {}

}  // namespace game
