// A device with no window, speaker or desktop. Its files are real; everything else is recorded.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/device/device.hpp"
#include "platform/system/disk_files.hpp"
#include "player/scripted_networks.hpp"

namespace player {

struct RecordingLog : engine::Log {
    void trace(std::string_view line) override { traces.emplace_back(line); }
    void error(std::string_view line) override { errors.emplace_back(line); }

    std::vector<std::string> traces;
    std::vector<std::string> errors;
};

/// Moves only when it is moved.
struct HandClock : engine::Clock {
    engine::ClockSeconds now() override { return time / std::chrono::seconds(1); }

    engine::Duration time = std::chrono::seconds(1'800'000'000);
};

/// Seeded, but a test may fix the next draws from one range.
class LoadedDice : public engine::Random {
public:
    explicit LoadedDice(std::uint64_t seed) : seeded_(seed) {}

    void fix(int low, int high, std::deque<int> draws) { fixed_[{low, high}] = std::move(draws); }
    int between(int low, int high) override;

private:
    engine::SeededRandom seeded_;
    std::map<std::pair<int, int>, std::deque<int>> fixed_;
};

/// Takes every letter to be equally wide, and those of the private use area to be in no font.
struct RoughFonts : engine::Fonts {
    engine::Size measure(std::string_view text, const engine::TextStyle& style) override;
    bool canDraw(char32_t letter, const engine::TextStyle&) override {
        return letter < 0xe000 || letter > 0xf8ff;
    }
};

/// Every sound lasts half a second.
class SilentAudio : public engine::Audio {
public:
    struct Channel {
        std::string file;
        bool loops = false;
        engine::Duration endsAt{};
        double volume = 1;
    };

    SilentAudio(const HandClock& clock, engine::Files& files, engine::Log& log)
        : clock_(clock), files_(files), log_(log) {}

    void load(std::string_view file) override;
    void play(int channel, std::string_view file, bool loop) override;
    bool isPlaying(int channel) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override { channels[channel].volume = volume; }

    std::map<int, Channel> channels;

private:
    const HandClock& clock_;
    engine::Files& files_;
    engine::Log& log_;
};

struct RecordingNotifier : engine::Notifier {
    void handOver(const std::vector<engine::Notification>& list) override { waiting = list; }

    std::vector<engine::Notification> waiting;
};

struct RecordingNativeServices : engine::NativeServices {
    void openUrl(std::string_view url) override;
    bool composeMail(const engine::Mail& mail) override;
    bool saveToAlbum(const engine::Frame& picture) override;
    bool savePicture(const engine::Frame& picture, std::string_view name) override;

    bool canSave = true;
    /// Whether a mail program is there; every mail is recorded either way.
    bool canMail = true;
    std::vector<std::string> links;
    std::vector<engine::Mail> mails;
    std::vector<engine::Frame> album;
    std::map<std::string, engine::Frame> pictures;
};

struct DeviceOptions {
    std::uint64_t seed = 1;
    engine::DeviceInfo info{.model = "desktop", .pixelWidth = 500, .pixelHeight = 800};
    /// Real fonts, for a run whose frames are drawn.
    engine::Fonts* fonts = nullptr;
};

/// The resource folder of the build that this program is part of.
std::filesystem::path builtResources();

struct HeadlessDevice {
    HeadlessDevice(const std::filesystem::path& documents, const DeviceOptions& options);

    RecordingLog log;
    HandClock clock;
    LoadedDice random;
    platform::DiskFiles files;
    RoughFonts fonts;
    SilentAudio audio{clock, files, log};
    RecordingNotifier notifier;
    RecordingNativeServices native;
    ScriptedNetworks networks{log};
    engine::Device device;
};

}  // namespace player
