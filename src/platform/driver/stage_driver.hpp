// Feeds a stage with time and input and shows its frames. The desktop's loop and the browser's
// animation frames share it and differ only in how they wait for the next frame.
#pragma once

#include <chrono>
#include <optional>
#include <utility>

#include "platform/driver/input.hpp"
#include "platform/render/renderer.hpp"
#include "platform/sdl/mixer_audio.hpp"

namespace platform {

class StageDriver {
public:
    using Clock = std::chrono::steady_clock;

    StageDriver(Window& window, Renderer& renderer, MixerAudio& audio, engine::Stage& stage);

    /// Lets the stage's own ticks catch up with the time that has passed. A frame starts here.
    void advance();
    /// Keeps the input method beside the text field in use, if any.
    void followKeyboardFocus() { input_.followKeyboardFocus(); }
    /// Where the text field in use lies, in window units.
    const std::optional<SDL_Rect>& keyboardPlace() const { return input_.keyboardPlace(); }
    /// Shows the stage as it is now, unless the window already does; a frame that shows nothing new
    /// lends its time to reading pictures ahead. A frame ends here.
    void draw();
    /// The next draw shows the stage even if it has not changed, as when a picture that it
    /// shows has only now arrived.
    void redraw() { shown_.reset(); }
    /// Input, changes of the window, and quitting.
    void handle(const SDL_Event& event);
    /// Stops the stage and the sound, as the game is out of sight.
    void suspend();
    /// Starts them again, without counting the time away as the stage's.
    void resume();

    /// The game's own work in the slowest frame since the last call: from advancing the stage to
    /// handing its picture to the display, or to finding that the window already shows it.
    engine::Duration takeSlowestFrame() { return std::exchange(slowestFrame_, {}); }

    bool hasQuit() const { return hasQuit_; }
    /// The moment up to which the stage has been advanced.
    Clock::time_point stageTime() const { return stageTime_; }

private:
    void handle(const SDL_WindowEvent& event);

    Renderer& renderer_;
    MixerAudio& audio_;
    engine::Stage& stage_;
    Input input_;
    Clock::time_point stageTime_ = Clock::now();
    /// What the window shows; nothing when it has to be drawn in any case.
    std::optional<engine::Frame> shown_;
    bool hasQuit_ = false;
    /// When the frame being made started, if one is.
    std::optional<Clock::time_point> frameStart_;
    engine::Duration slowestFrame_{};
};

}  // namespace platform
