/*
 * Scales a meter's fill to a share and swings the whole meter in a loop while the need is low. A
 * meter must be attached before either public fill method is called.
 */
#include "game/gameplay/gauge.hpp"

#include "engine/stage.hpp"
#include "game/data/records.hpp"

namespace game {
namespace {

// The fill keeps a sliver at zero, so an empty gauge still shows its colour.
constexpr double kEmptyFill = 0.05;
constexpr int kPulsesBelow = 15;

}  // namespace

Gauge::Gauge(Stage& stage) : screen_(stage.size()), pulse_(stage.scheduler) {}

void Gauge::fillTo(double share) {
    // With an original scale of 1, a share of 0.5 gives 0.55 and a share of 0 leaves 0.05.
    meter_->fill->yScale = meter_->fill->originalYScale * share + kEmptyFill;
}

void Gauge::showNeed(int count) {
    fillTo(static_cast<double>(count) / kFullNeed);
    pulse_.cancel();
    // A pulse cut off halfway leaves the meter at an odd scale, so the pose is restored after the
    // cancel and before a new pulse.
    meter_->restorePose();
    if (count < kPulsesBelow) pulse();
}

void Gauge::pulse() {
    const auto scaleTo = [](Vec2 scale, Duration time) {
        return Tween{.xScale = scale.x, .yScale = scale.y, .time = time};
    };
    pulse_.play(Sequence()
                    .tween(meter_, scaleTo(screen_.scale() * 1.2, 300ms))
                    .tween(meter_, scaleTo(screen_.scale() * 0.8, 300ms))
                    .tween(meter_, scaleTo({meter_->originalXScale, meter_->originalYScale}, 150ms))
                    .repeat());
}

}  // namespace game
