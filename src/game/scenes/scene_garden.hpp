// The garden, with the way into the greenhouse.
#pragma once

#include "game/scenes/room.hpp"

namespace game {

class SceneGarden : public Room {
public:
    SceneGarden(App& app, Handle<Group> view);
};

}  // namespace game
