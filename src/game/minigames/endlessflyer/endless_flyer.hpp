// Endless Flyer: hold to rise, let go to sink, and weave between the poles.
#pragma once

#include "game/minigames/endlessflyer/obstacles.hpp"
#include "game/minigames/endlessflyer/player.hpp"
#include "game/minigames/flyer.hpp"
#include "game/minigames/minigame_memory.hpp"

namespace game {

class EndlessFlyer : public Flyer {
public:
    EndlessFlyer(App& app, MinigameMemory& memory);

private:
    void build() override;
    void steer(const Touch& touch) override;
    void advance() override;
    void meet(const Handle<Object>& other) override;
    void end(const GameEnd& end);

    MinigameMemory& memory_;
    Handle<GlidingBird> bird_;
    Handle<EndlessObstacles> obstacles_;
    bool isHeld_ = false;
};

}  // namespace game
