// The lab, where potions are sold.
#pragma once

#include "game/scenes/decorated_room.hpp"

namespace game {

class ScenePotions : public DecoratedRoom {
public:
    ScenePotions(App& app, Handle<Group> view);
};

}  // namespace game
