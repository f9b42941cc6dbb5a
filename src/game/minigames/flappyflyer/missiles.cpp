/*
 * Takes one missile from pickup to explosion. A timer places a pickup in a gap beyond the screen,
 * and arm() swaps it for a growing missile that update() keeps under the bird. When it is grown,
 * fire() asks the obstacles for a pipe and flies there, and the blast removes both. The wait for
 * the next pickup starts as soon as one is taken or scrolls away.
 */
#include "game/minigames/flappyflyer/missiles.hpp"

#include "game/data/sounds.hpp"

namespace game {
namespace {

constexpr const char* kMissileFile = "assets/images/Flappy Flyer/Missile-04.png";
constexpr Vec2 kBelowBird{0, 20};
constexpr double kBobHeight = 30;
constexpr Duration kFlightTime = 600ms;

}  // namespace

Missiles::Missiles(App& app, Handle<Group> layer, Handle<Object> bird,
                   Handle<FlappyObstacles> obstacles)
    : app_(app),
      layer_(std::move(layer)),
      bird_(std::move(bird)),
      obstacles_(std::move(obstacles)),
      timeline_(app.stage.scheduler) {}

void Missiles::awaitPickup() {
    pickup_.remove();
    timeline_.after(5s, [this] { placePickup(); });
}

void Missiles::placePickup() {
    // The pickup starts in a pair that is still out of sight and scrolls at the same speed, so it
    // stays within that gap.
    const auto pair = obstacles_->getOffScreenObstacle();
    pickup_ = app_.factory.newImage(*layer_, kMissileFile, {58, 64}, {pair->x, pair->gapY});
    pickup_->name = "pickup";
    pickup_->rotation = -90;
    // Only y is tweened, which leaves x to update(). The bob keeps one pace: 30 units in 200 ms,
    // 60 in 400 ms, then 30 in 200 ms.
    timeline_.play(Sequence()
                       .tween(pickup_, {.y = pair->gapY - kBobHeight, .time = 200ms})
                       .tween(pickup_, {.y = pair->gapY + kBobHeight, .time = 400ms})
                       .tween(pickup_, {.y = pair->gapY, .time = 200ms})
                       .repeat());
}

void Missiles::update() {
    if (pickup_) {
        pickup_->x -= kFlappyScrollSpeed;
        if (pickup_->contentBounds().xMax < 0) awaitPickup();
    }
    if (unfired_) unfired_->moveTo(bird_->position() + kBelowBird);
}

void Missiles::arm() {
    // Taking the pickup away at once keeps the next collision pass from arming a second missile
    // with it.
    awaitPickup();
    unfired_ =
        app_.factory.newImage(*layer_, kMissileFile, {157, 99}, bird_->position() + kBelowBird);
    unfired_->name = "missile";
    const Vec2 grown = app_.screen.scale() * 1.5;
    // Emptying `unfired_` at the moment of firing stops update() from pulling the missile back to
    // the bird during its flight.
    timeline_.to(unfired_, {.xScale = grown.x, .yScale = grown.y, .time = 300ms},
                 [this] { fire(std::exchange(unfired_, {})); });
}

void Missiles::fire(const Handle<Object>& missile) {
    const auto pipe = obstacles_->getPipeToDestroy();
    if (!pipe) {
        const Tween away{.x = 1.5 * app_.screen.W, .time = kFlightTime};
        timeline_.play(Sequence().tween(missile, away).remove(missile));
        return;
    }
    const Box box = pipe->contentBounds();
    const bool isTop = pipe->name == "top";
    // Aims a quarter of the pipe's height in from the end at the gap: a top pipe from 100 to 500
    // is hit at 400, a bottom pipe from 500 to 900 at 600.
    const double aim = isTop ? box.yMax - box.height() / 4 : box.yMin + box.height() / 4;
    missile->rotation = isTop ? -45 : 45;
    // The handles are captured by copy, as the caller's missile is a temporary. The pipe scrolls
    // on during the flight, so the blast reads its x anew on landing.
    timeline_.to(missile, {.x = box.xMin, .y = aim, .time = kFlightTime}, [=, this] {
        explode({pipe->contentBounds().centre().x, aim});
        missile.remove();
        pipe.remove();
    });
}

void Missiles::explode(Vec2 place) {
    app_.stage.events.send(sounds::asteroids_explosion);
    const auto explosion = app_.factory.newImage(
        *layer_, "assets/images/Flappy Flyer/Explosion-05.png", {257, 257}, place);
    const Vec2 grown = app_.screen.scale() * 1.1;
    const Tween fade{
        .x = place.x - 60, .xScale = grown.x, .yScale = grown.y, .alpha = 0, .time = 300ms};
    timeline_.play(Sequence().tween(explosion, fade).remove(explosion));
}

}  // namespace game
