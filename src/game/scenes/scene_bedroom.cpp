#include "game/scenes/scene_bedroom.hpp"

namespace game {

SceneBedroom::SceneBedroom(App& app, Handle<Group> view) : DecoratedRoom(app, view, rooms::kBedroom, "scenes/bedroom") {}

}  // namespace game
