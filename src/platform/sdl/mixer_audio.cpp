#include "platform/sdl/mixer_audio.hpp"

#include <SDL_thread.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// A machine without a sound card is no error, but ALSA prints a page about it.
Uint32 audioWithQuietAlsa() {
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (void* setter = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setter)(ignoreAlsaError);
    }
    return SDL_INIT_AUDIO;
}

}  // namespace

MixerAudio::MixerAudio(engine::Files& files, engine::Log& log) : files_(files), log_(log) {}

MixerAudio::~MixerAudio() {
    worker_.post([this] {
        close();
        sounds_.clear();
        if (mixer_) mixer_->quit();
        // The sound was opened on this thread, which is not one of SDL's: what SDL keeps for
        // each thread, such as its last error, is freed here, as SDL frees it for its own.
        SDL_TLSCleanup();
    });
}

void MixerAudio::start() {
    if (std::exchange(isStarted_, true)) return;
    worker_.post([this] {
        subsystem_.emplace(audioWithQuietAlsa());
        mixer_ = MixerLibrary::load();
        if (!mixer_) log_.trace("SDL_mixer cannot be loaded, so the game is silent");
        open();
    });
    for (auto& task : std::exchange(held_, {})) worker_.post(std::move(task));
}

void MixerAudio::request(std::function<void()> task) {
    if (isStarted_) return worker_.post(std::move(task));
    held_.push_back(std::move(task));
}

void MixerAudio::load(std::string_view file) {
    // A sound still on its way comes with the files fetched after the first screen: asking for it
    // now would hold that screen up.
    request([this, file = std::string(file)] {
        if (!files_.isArriving(engine::Folder::resources, file)) sound(file);
    });
}

void MixerAudio::play(int channel, std::string_view file, bool loop) {
    channels_.at(channel).isStopped = false;
    ++channels_[channel].waiting;
    request([this, channel, loop, file = std::string(file)] {
        Mix_Chunk* chunk = sound(file);
        if (chunk && isOpen_) mixer_->playChannelTimed(channel, chunk, loop ? kForever : 0, -1);
        channels_[channel].loop = loop ? chunk : nullptr;
        --channels_[channel].waiting;
    });
}

bool MixerAudio::isPlaying(int channel) {
    if (channels_.at(channel).isStopped) return false;
    const std::scoped_lock lock(openMutex_);
    return channels_[channel].waiting > 0 || (isOpen_ && mixer_->playing(channel) != 0);
}

void MixerAudio::stop(int channel) {
    channels_.at(channel).isStopped = true;
    request([this, channel] {
        channels_[channel].loop = nullptr;
        if (isOpen_) mixer_->haltChannel(channel);
    });
}

void MixerAudio::setVolume(int channel, double volume) {
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    request([this, channel, level] {
        channels_.at(channel).volume = level;
        if (isOpen_) mixer_->volume(channel, level);
    });
}

void MixerAudio::suspend() {
    request([this] { close(); });
}

void MixerAudio::resume() {
    request([this] { open(); });
}

void MixerAudio::open() {
    if (isOpen_) return;
    // The format never varies, so decoded sounds outlast a change of device.
    if (!mixer_) return;
    if (!subsystem_->isRunning() ||
        mixer_->openAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
        return log_.trace("There is no audio device, so the game is silent");
    }
    const int count = mixer_->allocateChannels(static_cast<int>(channels_.size()));
    for (int channel = 0; channel < count; ++channel) {
        mixer_->volume(channel, channels_[channel].volume);
        if (Mix_Chunk* loop = channels_[channel].loop) {
            mixer_->playChannelTimed(channel, loop, kForever, -1);
        }
    }
    const std::scoped_lock lock(openMutex_);
    isOpen_ = true;
}

void MixerAudio::close() {
    std::unique_lock lock(openMutex_);
    if (!std::exchange(isOpen_, false)) return;
    lock.unlock();
    mixer_->closeAudio();
}

Mix_Chunk* MixerAudio::sound(const std::string& file) {
    if (const auto found = sounds_.find(file); found != sounds_.end()) return found->second.get();
    const auto bytes = files_.read(engine::Folder::resources, file);
    // Asked for by the reading, it is silent this once.
    if (!bytes && files_.isArriving(engine::Folder::resources, file)) return nullptr;
    if (bytes && !isOpen_) return nullptr;

    auto& chunk = sounds_[file];
    if (bytes) {
        chunk = {mixer_->loadWavRw(
                     SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1),
                 FreeChunk{mixer_->freeChunk}};
    }
    if (!chunk) log_.error("Cannot load the sound " + file);
    return chunk.get();
}

}  // namespace platform
