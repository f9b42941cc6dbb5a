// The machine's calendar clock.
#pragma once

#include <ctime>

#include "engine/device/device.hpp"

namespace platform {

class SystemClock : public engine::Clock {
public:
    engine::ClockSeconds now() override { return std::time(nullptr); }
};

}  // namespace platform
