#include "game/scenes/scene_mall.hpp"

namespace game {

SceneMall::SceneMall(App& app, Handle<Group> view) : DecoratedRoom(app, view, rooms::kMall, "scenes/mall/mall") {}

}  // namespace game
