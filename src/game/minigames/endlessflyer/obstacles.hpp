// Endless Flyer's row of poles and coins. What leaves at the left is replaced at the right.
#pragma once

#include <deque>
#include <optional>

#include "game/utility/app.hpp"

namespace game {

class EndlessObstacles : public Group {
public:
    /// `isNextPoleUp` outlives the play.
    EndlessObstacles(App& app, std::optional<bool>& isNextPoleUp);

    /// One tick. A pole scores as it passes the bird.
    void update();

private:
    struct Obstacle {
        Handle<Object> object;
        bool isYetToScore = false;
    };

    void addObstacle();
    Handle<Object> newPole(double x);
    Handle<Object> newCoin(double x);

    App& app_;
    Random& random_;
    std::optional<bool>& isNextPoleUp_;
    /// From left to right.
    std::deque<Obstacle> obstacles_;
};

}  // namespace game
