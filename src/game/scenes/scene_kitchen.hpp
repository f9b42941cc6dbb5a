// The kitchen, where food is sold.
#pragma once

#include "game/scenes/decorated_room.hpp"

namespace game {

class SceneKitchen : public DecoratedRoom {
public:
    SceneKitchen(App& app, Handle<Group> view);
};

}  // namespace game
