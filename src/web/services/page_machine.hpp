// Every service of a browser's page, put together as the engine's device.
#pragma once

#include "platform/sdl/mixer_audio.hpp"
#include "platform/system/stand_ins/stand_in_networks.hpp"
#include "platform/system/system_clock.hpp"
#include "web/services/page_files.hpp"
#include "web/services/page_notifier.hpp"
#include "web/services/page_services.hpp"

namespace web {

/// The window and log outlive it.
class PageMachine {
public:
    PageMachine(platform::Window& window, engine::Log& log, std::uint64_t seed);

    engine::Device& device() { return device_; }
    platform::Renderer& renderer() { return renderer_; }
    platform::MixerAudio& audio() { return audio_; }

private:
    platform::SystemClock clock_;
    engine::SeededRandom random_;
    PageFiles files_;
    platform::MixerAudio audio_;
    platform::Renderer renderer_;
    PageNotifier notifier_;
    PageServices native_;
    platform::StandInNetworks networks_;
    engine::Device device_;
};

}  // namespace web
