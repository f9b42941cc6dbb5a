/*
 * Makes a group at the given centre with a star for each destination, and moves, shrinks and turns
 * them at the same time. The group then fades and is removed, which takes the stars with it.
 */
#include "game/gameplay/star_explosion_effect.hpp"

namespace game {
namespace {

// Offsets from the centre. The corners are about 127 units away and the sides 90, so the corner
// stars fly faster.
constexpr Vec2 kDestinations[] = {{-90, -90}, {0, -90}, {90, -90}, {-90, 90},
                                  {0, 90},    {90, 90}, {-90, 0},  {90, 0}};
constexpr Duration kFlightTime = 350ms;

// Large, half-faded stars would run together into a smear, so they shrink and fade only at the end.
constexpr double kFinalScale = 0.4;
constexpr Duration kFadeTime = 80ms;

}  // namespace

void StarExplosionEffect::startEffect(Vec2 centre) {
    const auto burst = stage().root().add();
    burst->name = "star_burst";
    burst->moveTo(centre);
    for (const auto [x, y] : kDestinations) {
        const auto star =
            factory().newUnscaledImage(*burst, "assets/images/buttons_other/Star.png", {78, 78});
        timeline().to(star, {.x = x,
                             .y = y,
                             .xScale = kFinalScale,
                             .yScale = kFinalScale,
                             .rotation = 359,
                             .time = kFlightTime});
    }
    // Fading the group dims all the stars together, from 350 - 80 = 270 ms until they arrive at
    // 350 ms.
    timeline().play(Sequence()
                        .wait(kFlightTime - kFadeTime)
                        .tween(burst, {.alpha = 0, .time = kFadeTime})
                        .remove(burst));
}

}  // namespace game
