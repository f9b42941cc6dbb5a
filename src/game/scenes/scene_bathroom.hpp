// The bathroom, where the pet is washed.
#pragma once

#include "game/scenes/decorated_room.hpp"

namespace game {

class SceneBathroom : public DecoratedRoom {
public:
    SceneBathroom(App& app, Handle<Group> view);
};

}  // namespace game
