/*
 * Blinks by swapping an enemy's two pictures: the flash shows at once, then they swap every 30 ms
 * until the normal one is back after 150 ms.
 */
#include "game/minigames/arcade/enemy.hpp"

namespace game {
namespace {

constexpr Duration kBlinkStep = 30ms;

}  // namespace

void Enemy::blink() {
    blink_.cancel();
    showFlash(true);
    Sequence steps;
    for (const bool isFlash : {false, true, false, true, false}) {
        steps.wait(kBlinkStep).then([this, isFlash] { showFlash(isFlash); });
    }
    // The steps capture `this`, so they are tied to the enemy's handle.
    blink_.play(steps.tiedTo(handle()));
}

void Enemy::showFlash(bool isShown) {
    normalImage->isVisible = !isShown;
    flashImage->isVisible = isShown;
}

}  // namespace game
