/*
 * Drops a ball onto an unseen floor and lets touches bat it about. initialize sets up the button,
 * the physics and the floor; after that dropBall makes the ball, bat pushes it, and confine holds
 * it in the middle of the screen on each frame until one of several events removes it.
 */
#include "game/gameplay/ball.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kPicture = "assets/images/buttons_other/Ball Game Room-63.png";
constexpr Size kButtonSize{60, 60};
constexpr Size kBallSize{30, 30};
constexpr Vec2 kGravity{0, 20};
constexpr double kSideImpulse = 5;
constexpr int kCheer = 3;

}  // namespace

void BallToy::initialize(Group& parent) {
    const auto button =
        factory().newUnscaledImage(parent, kPicture, kButtonSize, screen().at(0.875, 0.93));
    button->name = "button_ball";
    listen(button, events::tap, [this] {
        dropBall();
        return true;
    });

    stage().physics.start();
    stage().physics.setGravity(kGravity);
    floor_ = factory().newUnseenRect(*playArea_, screen().part(1, 0.1), screen().at(0.5, 0.85));
    layFloor(0);

    const auto putAway = [this] { ball_.remove(); };
    listen(events::enterFrame, &BallToy::confine);
    listen(events::games_hit, putAway);
    listen(events::left_hit, putAway);
    listen(events::right_hit, putAway);
    listen(events::center_current_scene, putAway);
    listen(events::disable_gift_ground, [this] { stage().physics.removeBody(floor_); });
    // Gives the floor a body again after the removal above, now with a bounce of 0.4 where it
    // began with 0.
    listen(events::enable_gift_ground, [this] { layFloor(0.4); });
}

void BallToy::layFloor(double bounce) {
    stage().physics.addBody(floor_, {.type = Body::Type::fixed, .friction = 1, .bounce = bounce});
}

void BallToy::dropBall() {
    // Inside the 0.3 to 0.7 that confine allows, so a new ball is not shifted at once.
    const double x = random().within(0.35 * screen().W, 0.65 * screen().W);
    ball_ = factory().newUnscaledImage(*playArea_, kPicture, kBallSize, {x, 0.5 * screen().H});
    ball_->name = "ball";
    stage().physics.addBody(ball_, {.friction = 1, .bounce = 0.6});
    ball_->onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::began) bat(touch.position);
    });
    ball_->swallowInput();
}

void BallToy::bat(Vec2 point) {
    send(events::pet_ball_tap);
    // Gives 1, 0 or -1: a touch at x 110 on a ball at x 100 gives 1, so the ball is pushed to the
    // right by 5.
    const int side = (point.x > ball_->x) - (point.x < ball_->x);
    // y grows downwards, so the negative part lifts the ball against kGravity.
    stage().physics.applyImpulse(ball_, {side * kSideImpulse, -0.0225 * screen().H}, point);
    send(events::setHealth, {.mod = kCheer, .source = "ball"});
}

// Only its place is held: it keeps its speed, and rolls on pressed to the edge until the floor's
// friction has slowed it.
void BallToy::confine() {
    if (!ball_) return;
    ball_->x = std::clamp(ball_->x, 0.3 * screen().W, 0.7 * screen().W);
}

}  // namespace game
