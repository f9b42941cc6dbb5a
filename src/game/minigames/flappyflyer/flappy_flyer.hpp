// Flappy Flyer: each lift of the finger is a hop, through the gaps of the pipe pairs.
#pragma once

#include <optional>
#include <vector>

#include "game/minigames/flappyflyer/missiles.hpp"
#include "game/minigames/flappyflyer/player.hpp"
#include "game/minigames/flyer.hpp"

namespace game {

class FlappyFlyer : public Flyer {
public:
    explicit FlappyFlyer(App& app);

    void destroy() override;

private:
    void build() override;
    void steer(const Touch& touch) override;
    void advance() override;
    void meet(const Handle<Object>& other) override;
    void scatterCoins(const GapCentre& gap);
    void moveCoins();

    Handle<HoppingBird> bird_;
    Handle<FlappyObstacles> obstacles_;
    std::vector<Handle<Object>> coins_;
    std::optional<Missiles> missiles_;
    bool hasStarted_ = false;
};

}  // namespace game
