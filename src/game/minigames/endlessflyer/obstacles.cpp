/*
 * Scrolls a queue of poles and coins to the left and reuses none of them: the one that has gone
 * far enough is removed and a new one joins at the back. The queue stays sorted from left to
 * right, so its front is the next to leave and its back is what the next place is measured from.
 */
#include "game/minigames/endlessflyer/obstacles.hpp"

#include "game/data/minigame_events.hpp"
#include "game/minigames/flyer_bird.hpp"
#include "game/utility/animation.hpp"

namespace game {
namespace {

constexpr int kObstacleCount = 12;
constexpr int kPolePercent = 90;
/// Content units a tick.
constexpr double kScrollSpeed = 6;

/// Fractions of the screen.
constexpr double kStandingHeights[] = {0.8, 0.9, 0.75, 0.81, 0.85};
/// Content units.
constexpr double kHangingHeights[] = {50, 80, 90, 70, 100, 60};

}  // namespace

EndlessObstacles::EndlessObstacles(App& app, std::optional<bool>& isNextPoleUp)
    : app_(app), random_(app.device.random), isNextPoleUp_(isNextPoleUp) {
    // Twelve obstacles span at least eleven gaps of 0.35 W, so when the front one goes at -W, the
    // last is still near 2.85 W or beyond and newcomers join out of sight.
    for (int i = 0; i < kObstacleCount; ++i) addObstacle();
}

void EndlessObstacles::update() {
    const double W = app_.screen.W;
    for (Obstacle& obstacle : obstacles_) {
        obstacle.object->x -= kScrollSpeed;
        // A coin starts with the flag off and scores nothing by passing; a pole scores once.
        if (obstacle.object->x < 0.25 * W && std::exchange(obstacle.isYetToScore, false)) {
            app_.stage.events.send(events::addToScore, {1});
        }
    }
    if (obstacles_.front().object->x >= -W) return;
    obstacles_.front().object.remove();
    obstacles_.pop_front();
    addObstacle();
}

void EndlessObstacles::addObstacle() {
    const bool isPole = random_.between(1, 100) <= kPolePercent;
    const double W = app_.screen.W;
    double place = W;
    if (!obstacles_.empty()) {
        const double last = obstacles_.back().object->x;
        // On a screen 1000 wide, an obstacle after one at 1000 lands between 1350 and 1450.
        place = random_.within(last + 0.35 * W, last + 0.45 * W);
    }
    obstacles_.push_back({isPole ? newPole(place) : newCoin(place), isPole});
}

Handle<Object> EndlessObstacles::newPole(double x) {
    // Random only if no pole was ever made; after that they alternate, however many coins come
    // between.
    const bool isUp = isNextPoleUp_ ? *isNextPoleUp_ : random_.between(1, 2) == 1;
    isNextPoleUp_ = !isUp;
    const double H = app_.screen.H;
    // Only the standing heights are fractions, so only they are multiplied by H.
    const double height = isUp ? random_.pick(kStandingHeights) * H : random_.pick(kHangingHeights);
    const auto pole = app_.factory.newImage(*this, "assets/images/Endless Flying/Pipe-02.png",
                                            {157, 641}, {x, height});
    pole->name = "pole";
    app_.stage.physics.addBody(pole, fixedSensor(Size{20, 0.52 * H}));
    return pole;
}

Handle<Object> EndlessObstacles::newCoin(double x) {
    const auto coin = add<FrameAnimation>(app_.factory, coinAnimation(80));
    // The factor makes the whole number a double, which the braces require.
    coin->moveTo({x, 1.0 * random_.between(100, 400)});
    coin->play();
    app_.stage.physics.addBody(coin, fixedSensor());
    return coin;
}

}  // namespace game
