// The lab, where potions are sold.
#pragma once

#include "game/scenes/shop_room.hpp"

namespace game {

class ScenePotions : public ShopRoom {
public:
    ScenePotions(App& app, Handle<Group> view);

    void enter() override;

private:
    /// Potions enter the item bar without a sound.
    void acknowledgePurchase() override {}
};

}  // namespace game
