// The engine's device as both ports put it together. The clock, randomness, sound, drawing and
// stand-in networks are the same on each; the files, reminders and native services are a port's
// own, and it hands them in.
#pragma once

#include <cstdint>
#include <string>

#include "engine/device/random.hpp"
#include "platform/render/renderer.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/system/stand_ins/stand_in_networks.hpp"
#include "platform/system/system_clock.hpp"

namespace platform {

/// What a port's own services may use of the shared ones. It lives as long as the machine.
template <class Files>
struct SharedParts {
    Files& files;
    Renderer& renderer;
    engine::Clock& clock;
    engine::Log& log;
};

/// `Files` are the port's files. `Services` are made from the shared parts and give the port's
/// `notifier()` and `native()` services. The window and log outlive the machine.
template <class Files, class Services>
class Machine {
public:
    /// `makeFiles()` and `makeServices(SharedParts<Files>)` return the port's parts, which the
    /// machine then keeps.
    template <class MakeFiles, class MakeServices>
    Machine(Window& window, engine::Log& log, std::string model, std::uint64_t seed,
            MakeFiles makeFiles, MakeServices makeServices)
        : random_(seed),
          files_(makeFiles()),
          audio_(files_, log),
          renderer_(window, files_, log),
          services_(makeServices(SharedParts<Files>{files_, renderer_, clock_, log})),
          networks_(log),
          device_{.info = {std::move(model), window.pixelSize().width, window.pixelSize().height},
                  .log = log,
                  .clock = clock_,
                  .random = random_,
                  .files = files_,
                  .fonts = renderer_.fonts(),
                  .audio = audio_,
                  .notifier = services_.notifier(),
                  .native = services_.native(),
                  .networks = networks_} {}

    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    engine::Device& device() { return device_; }
    Renderer& renderer() { return renderer_; }
    MixerAudio& audio() { return audio_; }

protected:
    Files& files() { return files_; }

private:
    SystemClock clock_;
    engine::SeededRandom random_;
    Files files_;
    MixerAudio audio_;
    Renderer renderer_;
    Services services_;
    StandInNetworks networks_;
    engine::Device device_;
};

}  // namespace platform
