// Feeds a stage with time and input and shows its frames. It sleeps whenever it is early, and
// draws only when the picture has changed.
#pragma once

#include <chrono>

#include "platform/render/renderer.hpp"
#include "platform/sdl/input.hpp"
#include "platform/sdl/mixer_audio.hpp"

namespace platform {

class MainLoop {
public:
    MainLoop(Window& window, Renderer& renderer, MixerAudio& audio, engine::Stage& stage);

    /// Draws a frame and waits until the next is due; while suspended, waits for one event.
    /// False once the player has quit, by when the stage is suspended.
    bool turn();
    /// Shows the stage as it is now, unless the window already does.
    void draw();

private:
    using Clock = std::chrono::steady_clock;

    void advance();
    void waitForNextFrame();
    Clock::time_point nextFrameTime(bool hasInput) const;
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void suspend();
    void resume();

    Window& window_;
    Renderer& renderer_;
    MixerAudio& audio_;
    engine::Stage& stage_;
    Input input_;
    /// The moment up to which the stage has been advanced.
    Clock::time_point stageTime_ = Clock::now();
    /// What the window shows; nothing when it has to be drawn in any case.
    std::optional<engine::Frame> shown_;
    bool hasQuit_ = false;
};

}  // namespace platform
