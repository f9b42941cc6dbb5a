#include "game/scenes/scene_garden.hpp"

namespace game {

SceneGarden::SceneGarden(App& app, Handle<Group> view) : Room(app, view, rooms::kGarden) { assets().getAssets("scenes/garden/main", *view); }

}  // namespace game
