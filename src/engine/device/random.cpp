/*
 * Steps a 64-bit counter and scrambles it, so the seed and the calls made before decide each draw.
 */
#include "engine/device/random.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

int Random::within(double one, double other) {
    // Rounds inwards: 1.2 and 3.8 give 2 to 3. With no whole number between, as for 1.2 and 1.8,
    // the result is 2.
    const int low = static_cast<int>(std::ceil(std::min(one, other)));
    const int high = static_cast<int>(std::floor(std::max(one, other)));
    return between(low, std::max(low, high));
}

// SplitMix64: well mixed from the first draw, even for neighbouring seeds.
int SeededRandom::between(int low, int high) {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(bits % choices));
}

}  // namespace engine
