// The mall, with its cafe, boutique and arcade.
#pragma once

#include "game/scenes/decorated_room.hpp"

namespace game {

class SceneMall : public DecoratedRoom {
public:
    SceneMall(App& app, Handle<Group> view);
};

}  // namespace game
