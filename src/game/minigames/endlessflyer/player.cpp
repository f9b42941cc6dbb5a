/*
 * Steers a bird whose fall speed belongs to the physics world, while its tilt and frames are set
 * here. Once a tick, update() runs the wing beat, holds back the climb, checks the top of the
 * screen and then eases the tilt.
 */
#include "game/minigames/endlessflyer/player.hpp"

#include "game/data/minigame_events.hpp"

namespace game {
namespace {

// Content units a second.
constexpr double kSinkSpeed = 150;
constexpr double kTopClimbSpeed = 200;

// Degrees.
constexpr double kTiltLimit = 15;
constexpr double kTiltStep = 3.5;

constexpr Vec2 kFlapImpulse{0, -2.5};
constexpr Duration kWingFrameTime = 250ms;

}  // namespace

GlidingBird::GlidingBird(App& app)
    : FlyerBird(app, "player/endlessflyer", {90, 300}), timeline_(app.stage.scheduler) {}

void GlidingBird::update(bool isHeld) {
    beatWings(isHeld);
    // Speeds count downwards, so a climb is negative: -260 becomes -200, while a fall of 260 is
    // left alone.
    if (fallSpeed() < -kTopClimbSpeed) setFallSpeed(-kTopClimbSpeed);
    if (y < -0.05 * stage_.size().height) {
        stage_.events.send(events::end_flyer_game, {"hitPole"});
        return;
    }
    // The limit is tested before the step, so the tilt can pass it: from 0 it goes 3.5, 7, 10.5,
    // 14 and stops at 17.5.
    if (isHeld && tilt() > -kTiltLimit) setTilt(tilt() - kTiltStep);
    if (!isHeld && tilt() < kTiltLimit) setTilt(tilt() + kTiltStep);
}

void GlidingBird::beatWings(bool isHeld) {
    if (!isHeld) {
        stopWingBeat();
        showFrame(1);
    } else if (!wingBeat_) {
        Sequence beat;
        for (const int frame : {2, 3, 1}) {
            beat.then([this, frame] { showFrame(frame); }).wait(kWingFrameTime);
        }
        // The kept task tells the next tick that a beat is already running, so it isn't started
        // afresh.
        wingBeat_ = timeline_.play(beat.repeat().tiedTo(handle()));
    }
}

void GlidingBird::flap() {
    // Without this, the impulse would first be spent on braking the fall.
    if (fallSpeed() > 0) setFallSpeed(0);
    stage_.physics.applyImpulse(handle(), kFlapImpulse, position());
}

void GlidingBird::resetVelocity() {
    setFallSpeed(kSinkSpeed);
}

void GlidingBird::doHitPoleAnimation() {
    showFrame(1);
    setTilt(90);
    resetVelocity();
}

}  // namespace game
