/*
 * Sets up and ends a play for the flying games, and passes input, ticks and contacts to the hooks
 * of the derived game. The physics world stays paused from buildField() until takeOff(), so the
 * bird hangs still before the start. After a crash neither ticks nor contacts reach the derived
 * game.
 */
#include "game/minigames/flyer.hpp"

#include "game/minigames/flyer_bird.hpp"

namespace game {

void Flyer::buildField(Vec2 gravity, double groundHeight) {
    buildFrame({Layer::background, Layer::hud, Layer::instructions, Layer::pause, Layer::end});
    timeline().after(200ms, [this] { send(events::disable_gift_ground); });
    stage().physics.pause();
    stage().physics.setGravity(gravity);
    makeGround(groundHeight);

    Group& hud = *layer(Layer::hud);
    factory().newImage(hud, "assets/images/minigames/score_tab.png", {200, 112},
                       screen().at(0.5, 0.048));
    factory().newText(hud, "SCORE", 18, screen().at(0.5, 0.02));
    showScore(0.06);
    listenToField();
}

void Flyer::makeGround(double height) {
    const auto ground = factory().newUnseenRect(*layer(Layer::background), {screen().W, height},
                                                screen().at(0.5, 0.975));
    ground->name = "ground";
    stage().physics.addBody(ground, fixedSensor());
}

void Flyer::listenToField() {
    listen(events::touch, &Flyer::touchField);
    listen(events::enterFrame, [this] {
        if (state() == State::running) advance();
    });
    listen(events::collision, [this](const Collision& contact) {
        // A bird that hit something in the air goes on falling, and its later contacts must not
        // count.
        if (state() == State::over) return;
        // The two bodies can come in either order, so both are checked for the bird.
        if (contact.object1->name == "player") meet(contact.object2);
        if (contact.object2->name == "player") meet(contact.object1);
    });
    listen(events::addToScore, [this](const Points& points) {
        send(sounds::coin_gain_sound);
        addScore(points.amount);
    });
}

void Flyer::touchField(const Touch& touch) {
    // The field keeps a touch that began on it, even when the finger slides onto a button.
    if (touch.phase == TouchPhase::began) stage().setFocus(layer(Layer::background));
    // A finger that is still down at a crash must not press what comes up under it.
    layer(Layer::end)->takesInput =
        touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled;
    // Touches also pass while the play is waiting, which lets the first one start it.
    if (state() != State::instructions && state() != State::over) steer(touch);
}

void Flyer::takeOff() {
    stage().physics.start();
    startClock(0s, 1s);
}

void Flyer::hold(bool isHeld) {
    isHeld ? stage().physics.pause() : stage().physics.start();
}

void Flyer::crash(const GameEnd& end) {
    if (state() == State::over) return;
    send(sounds::flyer_loss_sound);
    // Stopping the world leaves the bird lying where it landed.
    if (end.reason == "hitGround") stage().physics.stop();
    // Whole seconds are halved and rounded up: 7 points after 15.4 seconds pay 7 + 8 = 15.
    endPlay(score() + divideRoundingUp(static_cast<int>(clock() / 1s), 2));
}

void Flyer::destroy() {
    stage().physics.stop();
    PetGame::destroy();
    // Sent last, because it hands the world on: a stop after it would halt what the presents have
    // just started.
    send(events::enable_gift_ground);
}

}  // namespace game
