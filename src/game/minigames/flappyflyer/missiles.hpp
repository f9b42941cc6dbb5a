// The pickup that floats in a gap now and then, and the missile that it arms, which blows one pipe
// away. Pausing holds neither their timer nor their tweens.
#pragma once

#include "game/minigames/flappyflyer/obstacles.hpp"

namespace game {

class Missiles {
public:
    Missiles(App& app, Handle<Group> layer, Handle<Object> bird, Handle<FlappyObstacles> obstacles);

    /// Starts the wait for the next pickup.
    void awaitPickup();
    /// One tick: the pickup scrolls, and a missile that is not yet fired follows the bird.
    void update();
    /// Trades the pickup for a missile, which fires by itself.
    void arm();

    const Handle<Object>& pickup() const { return pickup_; }

private:
    void placePickup();
    void fire(const Handle<Object>& missile);
    void explode(Vec2 place);

    App& app_;
    Handle<Group> layer_;
    Handle<Object> bird_;
    Handle<FlappyObstacles> obstacles_;
    Handle<Object> pickup_;
    Handle<Object> unfired_;
    Timeline timeline_;
};

}  // namespace game
