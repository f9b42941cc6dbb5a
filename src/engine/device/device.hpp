// Everything that the engine asks of the machine it runs on. A port implements these interfaces,
// feeds input and time to the Stage, and draws its frames.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/device/files.hpp"
#include "engine/device/log.hpp"
#include "engine/device/random.hpp"
#include "engine/display/frame.hpp"

namespace engine {

class Networks;

struct DeviceInfo {
    std::string model;
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool isSimulator = false;
};

/// The calendar's clock. The player may set it forwards or back at any time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual ClockSeconds now() = 0;
};

class Fonts {
public:
    virtual ~Fonts() = default;
    /// The box that the text fills, in the units of its style.
    virtual Size measure(std::string_view text, const TextStyle& style) = 0;
    /// False for a letter that the style's font and every fallback lack, which would show as an
    /// empty box.
    virtual bool canDraw(char32_t letter, const TextStyle& style) = 0;
};

/// Numbered channels, 1 to 10, that each play one sound file of the resource folder at a time.
class Audio {
public:
    virtual ~Audio() = default;

    /// Gets a file ready to be played; may finish in the background.
    virtual void load(std::string_view file) = 0;
    virtual void play(int channel, std::string_view file, bool loop) = 0;
    virtual bool isPlaying(int channel) = 0;
    virtual void stop(int channel) = 0;
    /// From 0 to 1; it holds for later sounds on that channel too.
    virtual void setVolume(int channel, double volume) = 0;
};

struct Notification {
    struct Custom {
        std::string msg;
        std::string name;
    };

    ClockSeconds due = 0;
    std::string alert;
    int badge = 0;
    Custom custom;
};

/// Shows notifications while the game is minimised or closed.
class Notifier {
public:
    virtual ~Notifier() = default;
    /// Replaces everything that was handed over before, also by an earlier run.
    virtual void handOver(const std::vector<Notification>& notifications) = 0;
};

struct Mail {
    std::string subject;
    std::string body;
    /// A file of the documents folder.
    std::string attachment;
};

/// Other programs and the player's photo album. Nothing here holds up the game for more than a
/// moment.
class NativeServices {
public:
    virtual ~NativeServices() = default;

    /// An empty link opens nothing.
    virtual void openUrl(std::string_view url) = 0;
    /// False when no mail composer could be opened, so that the player can be told.
    virtual bool composeMail(const Mail& mail) = 0;
    /// True when the picture was written. It never replaces another.
    virtual bool saveToAlbum(const Frame& picture) = 0;
    /// Writes the picture as a JPEG file into the documents folder.
    virtual bool savePicture(const Frame& picture, std::string_view name) = 0;
};

/// The services of one machine. They outlive the game that uses them.
struct Device {
    DeviceInfo info;
    Log& log;
    Clock& clock;
    Random& random;
    Files& files;
    Fonts& fonts;
    Audio& audio;
    Notifier& notifier;
    NativeServices& native;
    Networks& networks;
};

}  // namespace engine
