/*
 * Runs a play of hops between pipes. Building the row of pipes sends events that scatter coins,
 * the first hop starts the physics and the pickup's timer, and from then on each running tick
 * moves everything before testing for hits. Crashes arrive as events from two sides: the collision
 * pass reports pipes, and the physics world reports the ground.
 */
#include "game/minigames/flappyflyer/flappy_flyer.hpp"

#include "game/data/game_titles.hpp"
#include "game/data/rooms.hpp"
#include "game/minigames/flappyflyer/collision.hpp"
#include "game/utility/animation.hpp"

namespace game {

FlappyFlyer::FlappyFlyer(App& app)
    : Flyer(app, {.title = titles::kFlappyFlyer,
                  .tag = "flappyflyer",
                  .folder = "minigames/flappy_flyer/",
                  .exitScene = rooms::kGameRoom.scene}) {}

void FlappyFlyer::build() {
    buildField({0, 50}, 65);
    bird_ = layer(Layer::hud)->add<HoppingBird>(app());
    bird_->addBody();
    // The missiles don't exist until the end of build(), so this event must not be sent before
    // then.
    listen(events::arm_missile, [this] { missiles_->arm(); });
    listen(events::obstacle_created, &FlappyFlyer::scatterCoins);
    listen(events::end_game, &FlappyFlyer::crash);
    // Last, because the first pairs already ask for their coins.
    obstacles_ = layer(Layer::background)->add<FlappyObstacles>(app());
    for (const auto& coin : coins_) coin->toFront();
    missiles_.emplace(app(), layer(Layer::background), bird_, obstacles_);
}

void FlappyFlyer::destroy() {
    // The missiles hold handles to the layer, the bird and the pipes, so they go before the base
    // class tears down the play.
    missiles_.reset();
    Flyer::destroy();
}

void FlappyFlyer::scatterCoins(const GapCentre& gap) {
    if (random().between(0, 100) > 50) return;
    const int count = random().between(1, 3);
    for (int i = 0; i < count; ++i) {
        const auto coin =
            layer(Layer::background)->add<FrameAnimation>(factory(), coinAnimation(80));
        // The coins trail behind the gap at its height: for a gap at x 600, three coins stand at
        // 850, 900 and 950.
        coin->moveTo({gap.x + 250 + 50 * i, gap.y});
        coin->play();
        coins_.push_back(coin);
    }
}

void FlappyFlyer::steer(const Touch& touch) {
    // The field takes no touch in the moment between the first hop and the start of the play.
    if (touch.phase != TouchPhase::ended || (hasStarted_ && state() == State::waiting)) return;
    bird_->flap();
    send(sounds::player_flap_sound);
    // Only the first hop gets past this line; later ones just flap.
    if (std::exchange(hasStarted_, true)) return;
    missiles_->awaitPickup();
    takeOff();
    timeline().after(50ms, [this] { setRunning(); });
}

void FlappyFlyer::advance() {
    moveCoins();
    missiles_->update();
    obstacles_->update();
    bird_->update();
    // This comes last, so that hits are judged by where things stand after this tick's moves.
    updateCollision(stage().events, *bird_, *obstacles_, coins_, missiles_->pickup());
}

void FlappyFlyer::moveCoins() {
    for (const auto& coin : coins_) {
        coin->x -= kFlappyScrollSpeed;
        if (coin->contentBounds().xMax < 0) coin.remove();
    }
    // Emptied handles are dropped after the loop, because erasing inside it would upset the
    // iteration.
    std::erase_if(coins_, [](const auto& coin) { return !coin; });
}

void FlappyFlyer::meet(const Handle<Object>& other) {
    if (other->name == "ground") send(events::end_game, {"hitGround"});
}

}  // namespace game
