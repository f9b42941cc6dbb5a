// The two kinds of time: spans of play, and the calendar's clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using Duration = std::chrono::microseconds;

/// Whole seconds since 1970, universal time.
using ClockSeconds = std::int64_t;

using namespace std::chrono_literals;

}  // namespace engine
