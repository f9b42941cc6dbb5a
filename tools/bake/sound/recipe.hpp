// What a sound is made of, and how that is read from the files in art/sounds/.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace sound {

enum class Wave { sine, bird, bell, wood, triangle, square, pulse, noise, crunch };

/// Values spread evenly over the length of a note, and glided between.
using Curve = std::vector<double>;

struct Wobble {
    double rate = 0;  // Hz
    double depth = 0;
};

/// One instrument playing a row of like notes. Times are in seconds.
struct Voice {
    Wave wave = Wave::sine;
    std::vector<std::optional<double>> notes{440.0};  // Hz; an empty entry is a rest
    int repeat = 1;
    double at = 0;
    double step = 0.1;  // from the start of one note to the start of the next
    double length = 0.1;
    double scatter = 0;  // semitones; also loosens the timing and the strength of each note
    double gain = 1;
    double attack = 0.004;
    double decay = 0;  // the time in which a note falls to about a third; 0 holds it
    double release = 0.02;
    Curve bend;      // semitones
    Curve lowpass;   // Hz
    Curve bandpass;  // Hz
    double resonance = 1;
    Wobble vibrato;  // depth in semitones
    Wobble tremolo;  // depth from 0 to 1
};

struct Recipe {
    std::vector<Voice> voices;
    double level = 0;  // dB above the loudness that all sounds share
    double echo = 0;   // seconds between echoes; 0 is dry
    double loop = 0;   // seconds after which the sound runs into its own start; 0 plays once
};

/// The frequency in Hz of a note such as "A4" or "F#6". Throws on anything else.
double noteFrequency(std::string_view name);

/// Throws on an unknown field, wave or note, so that a typing mistake is never baked.
Recipe parseRecipe(const nlohmann::json& json);

}  // namespace sound
