/*
 * Turns touches into flight: steer() notes whether a finger is down, and advance() lifts the bird
 * on each tick while it is. meet() turns contacts into events, and a fatal one returns through
 * end_flyer_game to end(). Points come from two sides: coins are counted here, poles by the
 * obstacles as they pass.
 */
#include "game/minigames/endlessflyer/endless_flyer.hpp"

#include "game/data/game_titles.hpp"
#include "game/data/rooms.hpp"

namespace game {

EndlessFlyer::EndlessFlyer(App& app, MinigameMemory& memory)
    : Flyer(app, {.title = titles::kEndlessFlyer,
                  .tag = "endlessflyer",
                  .folder = "minigames/endless_flying/",
                  .exitScene = rooms::kGameRoom.scene}),
      memory_(memory) {}

void EndlessFlyer::build() {
    buildField({0, 0}, 0.26 * screen().H);
    bird_ = layer(Layer::hud)->add<GlidingBird>(app());
    bird_->addBody();
    // The obstacles write the next pole's direction straight into memory_, so the turn-taking
    // outlasts this play.
    obstacles_ = layer(Layer::background)->add<EndlessObstacles>(app(), memory_.isNextPoleUp);
    listen(events::end_flyer_game, &EndlessFlyer::end);
}

void EndlessFlyer::steer(const Touch& touch) {
    if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled) {
        isHeld_ = false;
        return bird_->resetVelocity();
    }
    if (touch.phase == TouchPhase::began) {
        isHeld_ = true;
        send(sounds::player_flap_sound);
    }
    // Only the touch that starts the flight goes on; later ones just set isHeld_.
    if (state() != State::waiting) return;
    takeOff();
    bird_->flap();
    setRunning();
}

void EndlessFlyer::advance() {
    obstacles_->update();
    bird_->update(isHeld_);
    if (isHeld_) bird_->flap();
}

void EndlessFlyer::meet(const Handle<Object>& other) {
    if (other->name == "ground") send(events::end_flyer_game, {"hitGround"});
    if (other->name == "pole") send(events::end_flyer_game, {"hitPole"});
    // A coin is hidden rather than removed, and the exchange makes a second contact with it count
    // for nothing.
    if (other->name == "coin" && std::exchange(other->isVisible, false)) {
        send(events::addToScore, {1});
    }
}

void EndlessFlyer::end(const GameEnd& end) {
    isHeld_ = false;
    bird_->stopWingBeat();
    if (end.reason == "hitPole") bird_->doHitPoleAnimation();
    crash(end);
}

}  // namespace game
