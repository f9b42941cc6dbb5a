// Sound through SDL_mixer. Opening the device and decoding files take time, so every request is
// carried out in order on a thread of its own. Without a device the game is silent.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>
#include <mutex>

#include "engine/device/device.hpp"
#include "platform/sdl/handles.hpp"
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

    void open();
    void close();
    Mix_Chunk* sound(const std::string& file);

    engine::Files& files_;
    engine::Log& log_;
    Subsystem subsystem_;
    /// Keeps the device from closing while the game's thread asks what is playing.
    std::mutex openMutex_;
    bool isOpen_ = false;
    std::array<Channel, 11> channels_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> sounds_;
    Worker worker_;
};

}  // namespace platform
