// The kitchen, where food is sold in six categories.
#pragma once

#include "game/scenes/shop_room.hpp"

namespace game {

class SceneKitchen : public ShopRoom {
public:
    SceneKitchen(App& app, Handle<Group> view);

    void enter() override;
};

}  // namespace game
