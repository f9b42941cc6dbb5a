// The one way in which the pet's needs, coins and experience change.
#pragma once

#include <algorithm>
#include <cstdint>

namespace game {

/// The sum, kept between 0 and `most` however large the change is.
constexpr int addWithin(int count, int change, int most) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + change, 0, most));
}

}  // namespace game
