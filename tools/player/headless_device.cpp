/*
 * Stands in for a device's hardware: draws, text sizes and sounds are worked out by simple rules,
 * and mails, links and pictures are kept in containers that a caller can read. Nothing here lets
 * time pass by itself, so a sound ends only once the shared clock has been moved beyond its end.
 * The constructor ties the parts together into one device.
 */
#include "player/headless_device.hpp"

#include <algorithm>
#include <cmath>

namespace player {

using namespace std::chrono_literals;

// Fixed draws are used front first, and only for exactly the same two bounds. They leave the
// seeded source untouched; it takes over again when they run out.
int LoadedDice::between(int low, int high) {
    const auto fixed = fixed_.find({low, high});
    if (fixed == fixed_.end() || fixed->second.empty()) return seeded_.between(low, high);
    const int draw = fixed->second.front();
    fixed->second.pop_front();
    return draw;
}

engine::Size RoughFonts::measure(std::string_view text, const engine::TextStyle& style) {
    // For 40 bytes at size 20 the length is 0.55 * 20 * 40 = 440. Wrapped at 200, that makes
    // ceil(2.2) = 3 lines and a height of 75. Empty text has no width, and counts as one line to
    // avoid dividing by zero.
    const double length = 0.55 * style.size * static_cast<double>(text.size());
    const double width = style.wrapWidth > 0 ? std::min(length, style.wrapWidth) : length;
    const double lines = width > 0 ? std::ceil(length / width) : 1;
    return {width, 1.25 * style.size * lines};
}

void SilentAudio::load(std::string_view file) {
    if (!files_.exists(engine::Folder::resources, file)) {
        log_.error("Missing sound: " + std::string(file));
    }
}

void SilentAudio::play(int channel, std::string_view file, bool loop) {
    // The volume belongs to the channel, not to the sound, so it is carried over here and in
    // `stop`.
    channels[channel] = {std::string(file), loop, clock_.time + 500ms, channels[channel].volume};
}

bool SilentAudio::isPlaying(int channel) {
    // A loop has no end of its own: it plays until the channel is stopped or given another sound.
    return channels[channel].loops || clock_.time < channels[channel].endsAt;
}

void SilentAudio::stop(int channel) {
    channels[channel] = {.volume = channels[channel].volume};
}

void RecordingNativeServices::openUrl(std::string_view url) {
    if (!url.empty()) links.emplace_back(url);
}

bool RecordingNativeServices::composeMail(const engine::Mail& mail) {
    mails.push_back(mail);
    return canMail;
}

bool RecordingNativeServices::saveToAlbum(const engine::Frame& picture) {
    if (canSave) album.push_back(picture);
    return canSave;
}

bool RecordingNativeServices::savePicture(const engine::Frame& picture, std::string_view name) {
    if (canSave) pictures[std::string(name)] = picture;
    return canSave;
}

std::filesystem::path builtResources() {
    // Goes by the running program's own path, as Linux gives it, so the current folder does not
    // matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
}

HeadlessDevice::HeadlessDevice(const std::filesystem::path& documents, const DeviceOptions& options)
    : random(options.seed),
      files(builtResources(), documents, log),
      device{options.info, log,      clock,  random,  files, options.fonts ? *options.fonts : fonts,
             audio,        notifier, native, networks} {}

}  // namespace player
