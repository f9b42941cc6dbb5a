/*
 * Covers the pet with swaying bubbles, fades them out one after another, and lets drops fall while
 * the pet is wet. The handle of the bubbles' group also tells whether there are any, and the rinse
 * is kept as a task so that a second one does not start over it. Dripping is a chain that calls
 * itself and ends once the pet is no longer wet.
 */
#include "game/gameplay/pet_washing.hpp"

namespace game {
namespace {

constexpr int kBubbleCount = 20;
constexpr double kBubbleSides[] = {16, 32, 64};
constexpr Duration kFadeTime = 300ms;

}  // namespace

void PetWashing::addBubbles() {
    if (bubbles_) return;
    bubbles_ = body_.add();
    bubbles_->name = "pet_bubbles";
    for (int i = 0; i < kBubbleCount; ++i) addBubble();
}

void PetWashing::addBubble() {
    const double side = random().pick(kBubbleSides);
    const double x = random().between(-25, 35);
    const double y = random().between(-25, 35);
    const auto bubble = factory().newImage(*bubbles_, "assets/images/buttons_other/Bubble.png",
                                           {side, side}, {x, y});
    const double sway = 0.002 * screen().W;
    timeline().play(Sequence()
                        .tween(bubble, {.x = x - sway, .time = 200ms})
                        .tween(bubble, {.x = x + sway, .time = 400ms})
                        .tween(bubble, {.x = x, .time = 200ms})
                        .repeat());
}

void PetWashing::removeBubbles() {
    if (!bubbles_ || rinse_) return;
    Sequence rinse;
    // The first bubble waits 500 ms and the others 20 ms each: the twentieth starts to fade at 500
    // + 19 * 20 = 880 ms, and the rinse ends 300 ms later, at 1180 ms.
    Duration pause = 500ms;
    for (const auto& bubble : bubbles_->children()) {
        rinse.wait(std::exchange(pause, 20ms)).then([this, bubble] {
            timeline().to(bubble, {.alpha = 0, .time = kFadeTime});
        });
    }
    rinse_ = timeline().play(rinse.wait(kFadeTime).then([this] { endRinse(); }));
}

void PetWashing::endRinse() {
    bubbles_.remove();
    // Clearing the promise here gives one burst for it. A rinse asked for without bubbles does not
    // get this far and leaves it standing.
    if (std::exchange(hasStarAfterRinse_, false)) send(events::do_pet_star_effect);
}

void PetWashing::drip() {
    if (!conditions_.wet) return;
    // A new pause is drawn on every call, so the drops come 600 to 1800 ms apart.
    dripping_ = timeline().play(Sequence()
                                    .wait(random().between(300, 1500) * 1ms)
                                    .then([this] { dropWater(); })
                                    .wait(kFadeTime)
                                    .then([this] { drip(); }));
}

void PetWashing::dropWater() {
    // The pet may have been dried during the pause.
    if (!conditions_.wet) return;
    const double x = random().between(-25, 25);
    const double y = random().between(-25, 15);
    const auto drop =
        factory().newImage(body_, "assets/images/buttons_other/Waterdrop.png", {57, 129}, {x, y});
    timeline().play(Sequence()
                        .tween(drop, {.y = y + 0.01 * screen().H, .alpha = 0, .time = kFadeTime})
                        .remove(drop));
}

}  // namespace game
