/*
 * Adds all voices into one track, then applies echo, loop and loudness in that order. The echo
 * comes before the loop so that its tail is folded into the loop's start, and loudness comes last
 * because the earlier steps change it. All voices draw from one Noise in turn, so an extra draw in
 * one voice shifts the random values of those after it.
 */
#include "bake/sound/mix.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sound {
namespace {

constexpr double kSharedLoudness = -20;  // dB
// Leaves room for the MP3 coder's overshoot and for a second sound on top.
constexpr double kHighestPeak = 0.5;

void add(Samples& track, const Samples& part, double at, double gain) {
    const std::size_t start = sampleCount(at);
    // The track grows to fit the part but never shrinks; where sounds overlap they are summed.
    track.resize(std::max(track.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) track[start + i] += gain * part[i];
}

void addVoice(Samples& track, const Voice& voice, Noise& noise) {
    const auto chance = [&] { return voice.scatter > 0 ? std::abs(noise.next()) : 0; };
    double beat = voice.at;
    for (int round = 0; round < voice.repeat; ++round) {
        for (const auto& note : voice.notes) {
            if (note) {
                // Scatter is in semitones: a scatter of 1 and a draw of 0.5 raise the pitch by a
                // factor of about 1.03.
                const double frequency = *note * std::exp2(voice.scatter * noise.next() / 12);
                const double at = beat + voice.step * chance();
                const double gain = voice.gain * (1 - 0.6 * chance());
                add(track, playNote(voice, frequency, noise), at, gain);
            }
            // Rests advance the beat too. It moves by the plain step, so one note's random delay
            // does not push back the next.
            beat += voice.step;
        }
    }
}

void addEcho(Samples& track, double delay) {
    constexpr int kEchoes = 3;
    constexpr double kFeedback = 0.25;
    // A copy, so that each echo repeats the original sound and not the echoes before it. Their
    // gains are 0.25, 0.0625 and about 0.016.
    const Samples dry = track;
    for (int n = 1; n <= kEchoes; ++n) add(track, dry, n * delay, std::pow(kFeedback, n));
}

// Fades what lies past the loop's end into its start, at constant power, so that the last sample
// leads into the first.
void closeLoop(Samples& track, double seconds) {
    const std::size_t length = sampleCount(seconds);
    // A loop of 4 seconds needs 4.25 seconds of track. One shorter than the usual overlap uses its
    // whole length instead.
    const std::size_t overlap = std::min(length, sampleCount(0.25));
    if (track.size() < length + overlap) {
        throw std::runtime_error("the voices must outlast the loop by a quarter of a second");
    }
    for (std::size_t i = 0; i < overlap; ++i) {
        const double angle =
            std::numbers::pi / 2 * static_cast<double>(i) / static_cast<double>(overlap);
        // At i = 0 the sine is 0 and the cosine 1, so the loop starts with the very sample that
        // followed its last one.
        track[i] = track[i] * std::sin(angle) + track[length + i] * std::cos(angle);
    }
    track.resize(length);
}

void setLoudness(Samples& track, double target) {
    double peak = 0;
    for (const double sample : track) peak = std::max(peak, std::abs(sample));
    // Must come before the gain, which divides by the peak.
    if (peak == 0) throw std::runtime_error("the recipe is silent");
    // The smaller gain wins. Going from -14 to -20 dB asks for about 0.5, but a peak of 2 allows
    // only 0.25.
    const double gain =
        std::min(std::pow(10, (target - loudness(track)) / 20), kHighestPeak / peak);
    for (double& sample : track) sample *= gain;
}

}  // namespace

double loudness(const Samples& samples) {
    const std::size_t window = sampleCount(0.1);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Drops the sample that has just left the window, so the sum slides along in one pass. A
        // sound shorter than the window is still divided by its full length and so counts as
        // quieter.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        highest = std::max(highest, energy);
    }
    return 10 * std::log10(highest / static_cast<double>(window));
}

Samples mix(const Recipe& recipe) {
    Samples track;
    Noise noise;
    for (const Voice& voice : recipe.voices) addVoice(track, voice, noise);
    if (recipe.echo > 0) addEcho(track, recipe.echo);
    if (recipe.loop > 0) closeLoop(track, recipe.loop);
    setLoudness(track, kSharedLoudness + recipe.level);
    return track;
}

}  // namespace sound
