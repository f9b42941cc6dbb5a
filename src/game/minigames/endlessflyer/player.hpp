// Endless Flyer's bird, which climbs while the finger is down and glides down when it is lifted.
#pragma once

#include "game/minigames/flyer_bird.hpp"

namespace game {

class GlidingBird : public FlyerBird {
public:
    explicit GlidingBird(App& app);

    /// One tick: the wing beat, the speed limit, the top of the screen and the tilt.
    void update(bool isHeld);
    void flap();
    /// Lets it sink at a steady pace.
    void resetVelocity();
    /// The frame that is showing stays.
    void stopWingBeat() { wingBeat_.cancel(); }
    void doHitPoleAnimation();

private:
    void beatWings(bool isHeld);

    Timeline timeline_;
    Task wingBeat_;
};

}  // namespace game
