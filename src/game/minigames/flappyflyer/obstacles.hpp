// Flappy Flyer's row of pipe pairs. What leaves at the left is replaced at the right.
#pragma once

#include <deque>

#include "game/utility/app.hpp"

namespace game {

/// How fast everything comes towards the bird, in content units a tick.
inline constexpr double kFlappyScrollSpeed = 4;

/// Any of its parts can be removed: a pipe and its hitbox by a missile, the score box by scoring.
struct PipePair : Group {
    PipePair(Factory& factory, Vec2 gapCentre);

    const double gapY;
    Handle<Object> top, topHitbox, scoreHitbox, bottom, bottomHitbox;
};

class FlappyObstacles : public Group {
public:
    /// Each new pair is announced by `obstacle_created`.
    explicit FlappyObstacles(App& app);

    /// One tick.
    void update();
    /// From left to right.
    const std::deque<Handle<PipePair>>& getObstacles() const { return pairs_; }
    /// The next pair to come onto the screen.
    Handle<PipePair> getOffScreenObstacle() const;
    /// Picks a pipe ahead of the bird, if there is one, and makes it harmless.
    Handle<Object> getPipeToDestroy();

private:
    void addPair();

    App& app_;
    std::deque<Handle<PipePair>> pairs_;
};

}  // namespace game
