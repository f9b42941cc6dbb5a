// The bird of Flappy Flyer, which hops and then falls nose first.
#pragma once

#include "game/minigames/flyer_bird.hpp"

namespace game {

class HoppingBird : public FlyerBird {
public:
    explicit HoppingBird(App& app)
        : FlyerBird(app, "player/flappyflyer", app.screen.at(0.4, 0.5)),
          hitbox_(app.factory.newUnseenRect(*this, {50, 50})) {}

    /// One tick.
    void update() {
        if (fallSpeed() > 0 && tilt() < 90) setTilt(tilt() + 3);
    }

    void flap() {
        setFallSpeed(-500);
        setTilt(-15);
    }

    const Handle<Object>& getHitbox() const { return hitbox_; }

private:
    Handle<Object> hitbox_;
};

}  // namespace game
