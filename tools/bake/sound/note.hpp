// Plays one note of a voice: oscillator, filters and envelope.
#pragma once

#include <cstddef>
#include <random>
#include <vector>

#include "bake/sound/recipe.hpp"

namespace sound {

inline constexpr int kSampleRate = 44100;

/// Mono, from -1 to 1, at kSampleRate.
using Samples = std::vector<double>;

std::size_t sampleCount(double seconds);

/// Noise from -1 to 1 that is the same in every bake.
class Noise {
public:
    double next() { return 2.0 * static_cast<double>(engine_()) / std::minstd_rand::max() - 1; }

private:
    std::minstd_rand engine_;
};

/// Starts and ends in silence, so notes never click.
Samples playNote(const Voice& voice, double frequency, Noise& noise);

}  // namespace sound
