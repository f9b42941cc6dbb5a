#include "game/scenes/scene_gameroom.hpp"

namespace game {

SceneGameroom::SceneGameroom(App& app, Handle<Group> view) : DecoratedRoom(app, view, rooms::kGameRoom, "scenes/gameroom/gameroom") {}

}  // namespace game
