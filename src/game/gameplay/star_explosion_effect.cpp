#include "game/gameplay/star_explosion_effect.hpp"

namespace game {
namespace {

constexpr Vec2 kDestinations[] = {{-90, -90}, {0, -90}, {90, -90}, {-90, 90},
                                  {0, 90},    {90, 90}, {-90, 0},  {90, 0}};
constexpr Duration kFlightTime = 350ms;

}  // namespace

void StarExplosionEffect::startEffect(Vec2 centre) {
    const auto burst = stage().root().add();
    burst->name = "star_burst";
    burst->moveTo(centre);
    for (const auto [x, y] : kDestinations) {
        const auto star =
            factory().newUnscaledImage(*burst, "assets/images/buttons_other/Star.png", {78, 78});
        timeline().to(star, {.x = x, .y = y, .rotation = 359, .alpha = 0, .time = kFlightTime});
    }
    timeline().play(Sequence().wait(kFlightTime).remove(burst));
}

}  // namespace game
