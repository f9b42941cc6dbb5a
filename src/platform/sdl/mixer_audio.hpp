// Sound through SDL_mixer. Opening the device and decoding files take time, so every request is
// carried out in order on a thread of its own, and the device opens only once `start()` is called,
// so that the first picture need not wait for it: what is asked for before then waits, in order.
// Without a device the game is silent.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/device/device.hpp"
#include "platform/sdl/handles.hpp"
#include "platform/sdl/mixer_library.hpp"
#include "platform/system/worker.hpp"

namespace platform {

class MixerAudio : public engine::Audio {
public:
    /// `files` and `log` are used from the other thread too.
    MixerAudio(engine::Files& files, engine::Log& log);
    ~MixerAudio() override;

    void load(std::string_view file) override;
    void play(int channel, std::string_view file, bool loop) override;
    bool isPlaying(int channel) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;

    /// Starts the audio and opens the device, then carries out what was asked for until now.
    void start();
    /// Lets go of the device, which would otherwise go on mixing silence.
    void suspend();
    /// Loops that were playing start again.
    void resume();

private:
    struct Channel {
        /// Known to the game's thread alone, so that a stop shows at once.
        bool isStopped = true;
        /// Sounds asked for that the other thread has not started yet.
        std::atomic<int> waiting = 0;
        Mix_Chunk* loop = nullptr;
        int volume = MIX_MAX_VOLUME;
    };

    struct FreeChunk {
        decltype(&Mix_FreeChunk) free = nullptr;
        void operator()(Mix_Chunk* chunk) const { free(chunk); }
    };

    /// Carries the task out on the other thread, or keeps it until the start.
    void request(std::function<void()> task);
    void open();
    void close();
    Mix_Chunk* sound(const std::string& file);

    engine::Files& files_;
    engine::Log& log_;
    /// Made on the other thread, at the start.
    std::optional<Subsystem> subsystem_;
    std::optional<MixerLibrary> mixer_;
    /// Known to the game's thread alone.
    bool isStarted_ = false;
    std::vector<std::function<void()>> held_;
    /// Keeps the device from closing while the game's thread asks what is playing.
    std::mutex openMutex_;
    bool isOpen_ = false;
    std::array<Channel, 11> channels_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> sounds_;
    Worker worker_;
};

}  // namespace platform
