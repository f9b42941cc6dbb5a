/*
 * Turns a sound's JSON into a Recipe. parseRecipe reads the top level and hands each voice to
 * parseVoice; both draw their values through Fields, which crosses off each name as it is taken. A
 * field that is left out keeps the default written in the struct, and a name still there at
 * finish() is an error.
 */
#include "bake/sound/recipe.hpp"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

using Json = nlohmann::json;

// Hands out the fields of a JSON object and notices those that nobody asked for.
class Fields {
public:
    // Parentheses matter here: braces could make nlohmann wrap the object in an array. The copy
    // lets take() erase names without touching the caller's JSON.
    explicit Fields(const Json& object) : unread_(object) {}

    template <typename T>
    T take(const std::string& name, T fallback) {
        T value = unread_.value(name, fallback);
        unread_.erase(name);
        return value;
    }

    template <typename T>
    void read(const std::string& name, T& value) {
        value = take(name, value);
    }

    // Expects a pair such as [5, 0.3], the rate first. Being no template, it wins over the general
    // read() for a Wobble.
    void read(const std::string& name, Wobble& wobble) {
        const auto [rate, depth] = take(name, std::pair{0.0, 0.0});
        wobble = {rate, depth};
    }

    // Belongs after the last take(), since a field not yet taken counts as unknown.
    void finish() const {
        if (!unread_.empty()) throw std::runtime_error("unknown field " + unread_.begin().key());
    }

private:
    Json unread_;
};

Wave parseWave(const std::string& name) {
    static const std::map<std::string, Wave> kWaves{
        {"sine", Wave::sine},   {"bird", Wave::bird},         {"bell", Wave::bell},
        {"wood", Wave::wood},   {"triangle", Wave::triangle}, {"square", Wave::square},
        {"pulse", Wave::pulse}, {"noise", Wave::noise},       {"crunch", Wave::crunch}};
    if (!kWaves.contains(name)) throw std::runtime_error("unknown wave " + name);
    return kWaves.at(name);
}

// "A4 - C5" gives 440, a rest and about 523.25; an empty row gives no notes.
std::vector<std::optional<double>> parseNotes(const std::string& row) {
    std::vector<std::optional<double>> notes;
    std::istringstream words(row);
    for (std::string word; words >> word;) {
        notes.push_back(word == "-" ? std::nullopt : std::optional(noteFrequency(word)));
    }
    return notes;
}

Voice parseVoice(const Json& json) {
    Fields fields(json);
    Voice voice;
    voice.wave = parseWave(fields.take<std::string>("wave", "sine"));
    voice.notes = parseNotes(fields.take<std::string>("notes", "A4"));
    fields.read("repeat", voice.repeat);
    fields.read("at", voice.at);
    fields.read("step", voice.step);
    fields.read("length", voice.length);
    fields.read("scatter", voice.scatter);
    fields.read("gain", voice.gain);
    fields.read("attack", voice.attack);
    fields.read("decay", voice.decay);
    fields.read("release", voice.release);
    fields.read("bend", voice.bend);
    fields.read("lowpass", voice.lowpass);
    fields.read("bandpass", voice.bandpass);
    fields.read("resonance", voice.resonance);
    fields.read("vibrato", voice.vibrato);
    fields.read("tremolo", voice.tremolo);
    fields.finish();
    // decay is not among these, because 0 is its way to hold a note.
    if (std::min({voice.length, voice.attack, voice.release, voice.resonance}) <= 0) {
        throw std::runtime_error("length, attack, release and resonance must be above zero");
    }
    if (std::min(voice.at, voice.step) < 0) {
        throw std::runtime_error("at and step must not be negative");
    }
    return voice;
}

}  // namespace

double noteFrequency(std::string_view name) {
    // A letter's place is its distance from C in semitones, and the dashes keep room for the
    // sharps: A is at 9.
    constexpr std::string_view kOctave = "C-D-EF-G-A-B";
    constexpr int kConcertA = 4 * 12 + 9;
    const bool sharp = name.size() == 3 && name[1] == '#';
    // The size is tested first, so an empty name throws before front() is read.
    if ((name.size() != 2 && !sharp) || name.front() < 'A' || name.front() > 'G' ||
        name.back() < '0' || name.back() > '8') {
        throw std::runtime_error("unknown note " + std::string(name));
    }
    const int semitone =
        (name.back() - '0') * 12 + static_cast<int>(kOctave.find(name.front())) + (sharp ? 1 : 0);
    // "F#6" is 6 * 12 + 5 + 1 = 78, which is 21 semitones above concert A at 57: about 1480 Hz.
    return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

Recipe parseRecipe(const Json& json) {
    Fields fields(json);
    Recipe recipe;
    for (const Json& voice : fields.take("voices", Json::array())) {
        recipe.voices.push_back(parseVoice(voice));
    }
    fields.read("level", recipe.level);
    fields.read("echo", recipe.echo);
    fields.read("loop", recipe.loop);
    fields.finish();
    return recipe;
}

}  // namespace sound
