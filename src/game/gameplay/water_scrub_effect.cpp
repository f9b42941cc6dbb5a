/*
 * Keeps a fixed set of bubbles flying outwards from the middle of one group, which is shown,
 * hidden and moved as a whole. Each landing aims its bubble afresh and starts the next flight, so
 * the loop runs until stopEffect cancels the timeline.
 */
#include "game/gameplay/water_scrub_effect.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int kBubbleCount = 50;
// In content units.
constexpr double kRadius = 50;
constexpr Size kBubbleSize{32, 32};
constexpr Duration kFlightTime = 300ms;

/// The share of the way that is done along one axis.
double progress(double place, double destination) {
    constexpr double kRoundingError = 1e-6;
    // An axis with almost no distance to cover counts as not begun, which avoids dividing by zero.
    return std::abs(destination) < kRoundingError ? 0 : std::clamp(place / destination, 0.0, 1.0);
}

}  // namespace

struct WaterScrubEffect::Bubble : Image {
    Bubble() : Image("assets/images/buttons_other/Bubble.png", kBubbleSize) {}

    Vec2 destination;
};

WaterScrubEffect::WaterScrubEffect(App& app)
    : Module(app, "water_effect"), group_(stage().root().add()) {
    group_->name = "sponge_bubbles";
    group_->isVisible = false;
    group_->moveTo(screen().centre());
    for (int i = 0; i < kBubbleCount; ++i) {
        const auto bubble = group_->add<Bubble>();
        bubble->rotation = random().between(0, 360);
        aim(*bubble);
        // Scattered along the way, so that the first burst does not leave the centre as one ring.
        bubble->x = random().within(0, bubble->destination.x);
        bubble->y = random().within(0, bubble->destination.y);
    }
}

void WaterScrubEffect::startEffect() {
    // A second start while showing must do nothing, or every bubble would get a second flight
    // loop.
    if (std::exchange(group_->isVisible, true)) return;
    group_->toFront();
    for (const auto& bubble : group_->children()) run(bubble.as<Bubble>());
}

void WaterScrubEffect::stopEffect() {
    timeline().cancel();
    group_->isVisible = false;
}

void WaterScrubEffect::aim(Bubble& bubble) {
    bubble.moveTo({});
    bubble.destination = Vec2::polar(random().between(0, 360), kRadius);
}

void WaterScrubEffect::run(const Handle<Bubble>& bubble) {
    const Vec2 goal = bubble->destination;
    const double done = (progress(bubble->x, goal.x) + progress(bubble->y, goal.y)) / 2;
    // The time left shrinks with the way done. With a goal of (30, 40) and a bubble at (15, 10),
    // the shares are 0.5 and 0.25, so 0.375 is done and about 187 ms remain.
    const auto time = std::chrono::duration_cast<Duration>(kFlightTime * (1 - done));
    timeline().to(bubble, {.x = goal.x, .y = goal.y, .alpha = 0, .time = time}, [this, bubble] {
        bubble->alpha = 1;
        aim(*bubble);
        run(bubble);
    });
}

}  // namespace game
