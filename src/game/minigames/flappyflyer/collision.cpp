/*
 * Turns overlaps between the bird's hitbox and the field into events, and takes away what has been
 * used up. The three tests run one after another on each call, and a hit pipe ends only its own
 * test, so a coin or the pickup can still count in that tick.
 */
#include "game/minigames/flappyflyer/collision.hpp"

#include <algorithm>

#include "game/data/minigame_events.hpp"
#include "game/utility/collision.hpp"

namespace game {
namespace {

constexpr int kGapPoints = 1;
constexpr int kCoinPoints = 2;

void testPipes(Dispatcher& dispatcher, const Handle<Object>& bird, const FlappyObstacles& pipes) {
    for (const auto& pair : pipes.getObstacles()) {
        if (isColliding(bird, pair->topHitbox) || isColliding(bird, pair->bottomHitbox)) {
            dispatcher.send(events::end_game, {"hit_pipe"});
            return;
        }
        if (isColliding(bird, pair->scoreHitbox)) {
            dispatcher.send(events::addToScore, {kGapPoints});
            // The box goes with its first hit; otherwise the gap would score on every tick that
            // the bird spends in it.
            return pair->scoreHitbox.remove();
        }
    }
}

void testCoins(Dispatcher& dispatcher, const Handle<Object>& bird,
               std::vector<Handle<Object>>& coins) {
    // One coin at most is taken per call; a second one under the bird has to wait for the next
    // call.
    const auto taken = std::find_if(coins.begin(), coins.end(),
                                    [&](const auto& coin) { return isColliding(bird, coin); });
    if (taken == coins.end()) return;
    // The object is removed while the iterator is still valid, since erasing the handle ends it.
    taken->remove();
    coins.erase(taken);
    dispatcher.send(events::addToScore, {kCoinPoints});
}

}  // namespace

void updateCollision(Dispatcher& dispatcher, const HoppingBird& player,
                     const FlappyObstacles& obstacles, std::vector<Handle<Object>>& coins,
                     const Handle<Object>& pickup) {
    testPipes(dispatcher, player.getHitbox(), obstacles);
    testCoins(dispatcher, player.getHitbox(), coins);
    if (isColliding(player.getHitbox(), pickup)) dispatcher.send(events::arm_missile);
}

}  // namespace game
