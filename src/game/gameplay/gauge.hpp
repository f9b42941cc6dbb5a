// One of the HUD's meters at work: it fills from the bottom, and pulses for a need that is low.
#pragma once

#include "engine/motion/timeline.hpp"
#include "game/utility/screen.hpp"
#include "game/utility/widgets/meter.hpp"

namespace game {

class Gauge {
public:
    explicit Gauge(Stage& stage);

    void attach(Handle<Meter> meter) { meter_ = std::move(meter); }

    /// `share` runs from 0 to 1.
    void fillTo(double share);
    void showNeed(int count);

private:
    void pulse();

    Screen screen_;
    Timeline pulse_;
    Handle<Meter> meter_;
};

}  // namespace game
