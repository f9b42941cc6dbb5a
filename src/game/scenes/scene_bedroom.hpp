// The pet's home, and the first room that the player sees.
#pragma once

#include "game/scenes/decorated_room.hpp"

namespace game {

class SceneBedroom : public DecoratedRoom {
public:
    SceneBedroom(App& app, Handle<Group> view);
};

}  // namespace game
