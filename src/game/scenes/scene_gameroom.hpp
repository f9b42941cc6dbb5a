// The game room, where the pet games are started.
#pragma once

#include "game/scenes/decorated_room.hpp"

namespace game {

class SceneGameroom : public DecoratedRoom {
public:
    SceneGameroom(App& app, Handle<Group> view);
};

}  // namespace game
