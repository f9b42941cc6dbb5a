// Eight stars that fly out from a point and fade: the cheer for a clean or a dry pet.
#pragma once

#include "game/utility/module.hpp"

namespace game {

class StarExplosionEffect : public Module {
public:
    explicit StarExplosionEffect(App& app) : Module(app, "star_explosion_effect") {}

    /// In content units. Each burst has stars of its own, and leaves nothing behind.
    void startEffect(Vec2 centre);
};

}  // namespace game
