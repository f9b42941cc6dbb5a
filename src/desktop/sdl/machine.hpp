// Every service of a Linux desktop, put together as the engine's device.
#pragma once

#include "desktop/sdl/desktop_services.hpp"
#include "desktop/system/systemd_notifier.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/system/stand_ins/stand_in_networks.hpp"
#include "platform/system/system_clock.hpp"

namespace desktop {

struct MachineSetup {
    std::filesystem::path dataFolder;
    std::string model;
    std::uint64_t seed = 0;
};

/// The window, launcher and log outlive it.
class Machine {
public:
    Machine(const MachineSetup& setup, platform::Window& window, Launcher& launcher,
            engine::Log& log);

    engine::Device& device() { return device_; }
    platform::Renderer& renderer() { return renderer_; }
    platform::MixerAudio& audio() { return audio_; }

private:
    platform::SystemClock clock_;
    engine::SeededRandom random_;
    platform::DiskFiles files_;
    platform::MixerAudio audio_;
    platform::Renderer renderer_;
    SystemdNotifier notifier_;
    Opener opener_;
    Album album_;
    DesktopServices native_;
    platform::StandInNetworks networks_;
    engine::Device device_;
};

}  // namespace desktop
