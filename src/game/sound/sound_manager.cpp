/*
 * Loads the files of the sound table and turns events into playback. A request reaches play(),
 * which chooses a file and a free channel and remembers that channel under the request's name; a
 * stop request looks the name up again. Effects use channels 1 to 6. Channel 10 is for music, and
 * only its volume is set here.
 */
#include "game/sound/sound_manager.hpp"

#include <algorithm>
#include <span>

namespace game {
namespace {

constexpr int kEffectChannels = 6;
constexpr int kMusicChannel = 10;
constexpr Duration kBlockTime = 2000ms;

struct Stoppable {
    Event<> sound;
    Event<> stopRequest;
};

constexpr Stoppable kStoppables[] = {
    {sounds::shower_sound, sounds::stop_shower_sound},
    {sounds::watercan_sound, sounds::stop_water_sound},
    {sounds::seedling_sound, sounds::stop_seed_sound},
};

// The span points into the sound's own array, so it is valid only as long as that sound is.
std::span<const std::string_view> filesOf(const sounds::Sound& sound) {
    const auto end = std::find(sound.files.begin(), sound.files.end(), "");
    return {sound.files.data(), static_cast<std::size_t>(end - sound.files.begin())};
}

std::string pathOf(std::string_view file) {
    return "assets/sound/" + std::string(file);
}

}  // namespace

void SoundManager::initialize() {
    for (const sounds::Sound& sound : sounds::soundTable) {
        for (const std::string_view file : filesOf(sound)) audio_.load(pathOf(file));
        listen(sound.request, [this, &sound] { play(sound); });
    }
    for (const Stoppable& each : kStoppables) {
        listen(each.stopRequest, [this, &each] { stop(each.sound); });
    }
    listen(events::sound_toggle, &SoundManager::toggleSound);
    listen(events::music_toggle, &SoundManager::toggleMusic);

    // The saved switches are applied once, here; after that the two toggle events change the
    // volumes.
    const OptionsData options = saves().getOptionData();
    audio_.setVolume(kMusicChannel, options.music ? 1 : 0);
    setEffectsAudible(options.sound);
}

void SoundManager::play(const sounds::Sound& sound) {
    const std::string_view name = sound.request.name;
    if (isBlocked(name)) return;
    const auto files = filesOf(sound);
    const std::string_view file = files.size() == 1 ? files.front() : random().pick(files);
    const auto channel = freeChannel();
    if (!channel) return;

    log().trace("PLAYING SOUND " + std::to_string(*channel));
    const bool isShower = name == sounds::shower_sound.name;
    // The earlier shower must stop before its channel number is overwritten below, or no stop
    // request could find it again.
    if (isShower) stop(sounds::shower_sound);
    rememberedChannels_[name] = *channel;
    audio_.play(*channel, pathOf(file), isShower);
}

// Asking also starts the wait. A first scrub passes and is noted, one 500 ms later is refused, and
// after 2000 ms the timer clears the name. Refused requests do not lengthen the wait. Other sounds
// are not held back.
bool SoundManager::isBlocked(std::string_view name) {
    if (name != sounds::dryer_on_sound.name && name != sounds::sponge_scrub_sound.name)
        return false;
    if (!blocked_.insert(name).second) return true;
    timeline().after(kBlockTime, [this, name] { blocked_.erase(name); });
    return false;
}

// The lowest free channel wins. When all six are busy the result is empty, and play() drops the
// request rather than cut another sound short.
std::optional<int> SoundManager::freeChannel() const {
    for (int channel = 1; channel <= kEffectChannels; ++channel) {
        if (!audio_.isPlaying(channel)) return channel;
    }
    return std::nullopt;
}

void SoundManager::stop(Event<> sound) {
    // Extracting forgets the channel as well, so a second stop in a row finds nothing and does
    // nothing.
    if (const auto channel = rememberedChannels_.extract(sound.name)) audio_.stop(channel.mapped());
}

void SoundManager::toggleSound(const Ticked& box) {
    // The volume changes first, so that the click that answers switching on can be heard.
    setEffectsAudible(box.state);
    if (box.state) send(sounds::button_sound);
}

void SoundManager::toggleMusic(const Ticked& box) {
    send(sounds::button_sound);
    audio_.setVolume(kMusicChannel, box.state ? 1 : 0);
}

// Muting works by volume alone: muted effects still start and take up channels.
void SoundManager::setEffectsAudible(bool isAudible) {
    for (int channel = 1; channel <= kEffectChannels; ++channel) {
        audio_.setVolume(channel, isAudible ? 1 : 0);
    }
}

}  // namespace game
