/*
 * Synthesises a single note, sample by sample. For each sample playNote bends the pitch, asks the
 * Oscillator for a value, sends it through the band-pass and low-pass filters if the voice has
 * them, and shapes it with the envelope. Curves are read by progress through the note, so they
 * stretch with its length. Oscillator and filters are new for each note; only the caller's Noise
 * carries on from one to the next.
 */
#include "bake/sound/note.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

constexpr double kPi = std::numbers::pi;

// Overtones stop here, which keeps the arcade's waves free of hiss and aliasing.
constexpr double kHighestOvertone = 7000;

// One partial of a tone: `ratio` multiplies the note's frequency, and `fade` is the rate of an
// exponential decay, so 6 leaves about 5% after half a second.
struct Overtone {
    double ratio;
    double gain;
    double fade = 0;  // per second
};

std::vector<Overtone> harmonics(double (*gainOf)(int)) {
    constexpr int kCount = 32;
    std::vector<Overtone> overtones;
    for (int n = 1; n <= kCount; ++n) overtones.push_back({static_cast<double>(n), gainOf(n)});
    return overtones;
}

std::vector<Overtone> overtonesOf(Wave wave) {
    switch (wave) {
        case Wave::bird: return {{1, 1}, {2, 0.16}, {3, 0.05}};
        case Wave::bell: return {{1, 1}, {2, 0.3, 6}, {2.76, 0.2, 14}, {5.4, 0.08, 30}};
        case Wave::wood: return {{1, 1}, {3.9, 0.35, 55}, {9.2, 0.1, 140}};
        case Wave::triangle:
            // The sine runs 1, 0, -1, 0, so even overtones vanish and the gains begin 1, 0, -1/9,
            // 0.
            return harmonics([](int n) { return std::sin(n * kPi / 2) / (n * n); });
        case Wave::square: return harmonics([](int n) { return std::sin(n * kPi / 2) / n; });
        // Every fourth overtone vanishes; the gains begin about 0.71, 0.5, 0.24, 0.
        case Wave::pulse: return harmonics([](int n) { return std::sin(n * kPi / 4) / n; });
        default: return {{1, 1}};
    }
}

class Oscillator {
public:
    Oscillator(Wave wave, Noise& noise)
        : wave_(wave), overtones_(overtonesOf(wave)), noise_(noise) {}

    double next(double frequency, double time) {
        const double previous = cycles_;
        // Adds up the phase step by step, so a changing frequency bends the wave without a jump.
        cycles_ += frequency / kSampleRate;
        if (wave_ == Wave::noise) return noise_.next();
        if (wave_ != Wave::crunch) return tone(frequency, time);
        // Draws a new value whenever a whole cycle is passed, as from 0.98 to 1.03, and holds it
        // in between. Until the first such crossing the output is 0.
        if (std::floor(cycles_) > previous) held_ = noise_.next();
        return held_;
    }

private:
    double tone(double frequency, double time) const {
        double sum = 0;
        for (const auto& [ratio, gain, fade] : overtones_) {
            // An overtone dies away as a sweep carries it to the limit; a cut would tick.
            const double room = std::min(1.0, 4 * (1 - frequency * ratio / kHighestOvertone));
            // Stopping is enough because the ratios rise along each list. An overtone is at full
            // strength up to 5250 Hz, at half at 6125 and gone at 7000.
            if (room <= 0) break;
            sum += room * gain * std::exp(-fade * time) * std::cos(2 * kPi * ratio * cycles_);
        }
        return sum;
    }

    Wave wave_;
    std::vector<Overtone> overtones_;
    Noise& noise_;
    double cycles_ = 0;
    double held_ = 0;
};

// A state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    Output next(double input, double cutoff, double resonance) {
        // The tangent makes up for the warping of frequencies in a digital filter, so the cutoff
        // lands where it was asked for. It must stay below half the sample rate, where the tangent
        // runs off to infinity.
        const double g = std::tan(kPi * cutoff / kSampleRate);
        const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / resonance));
        const double low = low_ + g * band;
        // The fields hold the integrators' states, not the last outputs, so each becomes twice the
        // new output less the old state.
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        return {low, band};
    }

private:
    double band_ = 0;
    double low_ = 0;
};

double valueAt(const Curve& curve, double progress) {
    if (curve.empty()) return 0;
    // Points are spaced evenly: for 0, 12, 0 a progress of 0.25 falls at place 0.5 and gives 6. A
    // single point is a constant.
    const double place = progress * static_cast<double>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)],
                     place - std::floor(place));
}

double ramp(double progress) {
    // Rises from 0 through 0.5 at the middle to 1 and stays there. It is level at both ends, so a
    // note starts and stops without a click.
    return 0.5 - 0.5 * std::cos(kPi * std::min(progress, 1.0));
}

double envelope(const Voice& voice, double time) {
    // The decay is the time to fall to about 37%; 0 turns it off.
    const double fall = voice.decay > 0 ? std::exp(-time / voice.decay) : 1;
    const double dip = voice.tremolo.depth * std::pow(std::sin(kPi * voice.tremolo.rate * time), 2);
    // The release is counted back from the end, so the fade lies within the note's length.
    return ramp(time / voice.attack) * ramp((voice.length - time) / voice.release) * fall *
           (1 - dip);
}

}  // namespace

std::size_t sampleCount(double seconds) {
    // Rounds, so that a product just short of a whole number does not lose a sample.
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Samples playNote(const Voice& voice, double frequency, Noise& noise) {
    constexpr double kFlatResonance = 0.707;
    Oscillator oscillator(voice.wave, noise);
    Filter bandpass;
    Filter lowpass;
    Samples samples(sampleCount(voice.length));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / voice.length;
        // Bend and vibrato add up in semitones, so they sound equally wide at any pitch; 12
        // doubles the frequency.
        const double semitones =
            valueAt(voice.bend, progress) +
            voice.vibrato.depth * std::sin(2 * kPi * voice.vibrato.rate * time);
        double value = oscillator.next(frequency * std::exp2(semitones / 12), time);
        // An empty curve has to skip the filter, since valueAt would give a cutoff of 0 and the
        // note would be silent.
        if (!voice.bandpass.empty()) {
            value = bandpass.next(value, valueAt(voice.bandpass, progress), voice.resonance).band;
        }
        if (!voice.lowpass.empty()) {
            value = lowpass.next(value, valueAt(voice.lowpass, progress), kFlatResonance).low;
        }
        samples[i] = value * envelope(voice, time);
    }
    return samples;
}

}  // namespace sound
