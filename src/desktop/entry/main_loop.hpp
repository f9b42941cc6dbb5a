// The desktop's pace for a stage: it sleeps whenever it is early, and draws only when the picture
// has changed.
#pragma once

#include "platform/driver/stage_driver.hpp"

namespace desktop {

class MainLoop {
public:
    MainLoop(platform::Window& window, platform::Renderer& renderer, platform::MixerAudio& audio,
             engine::Stage& stage);

    /// Draws a frame and waits until the next is due; while suspended, waits for one event.
    /// False once the player has quit, by when the stage is suspended.
    bool turn();
    /// Shows the stage as it is now, unless the window already does.
    void draw() { driver_.draw(); }
    /// The game's own work in the slowest frame since the last call.
    engine::Duration takeSlowestFrame() { return driver_.takeSlowestFrame(); }

private:
    using Clock = platform::StageDriver::Clock;

    void waitForNextFrame();
    Clock::time_point nextFrameTime(bool hasInput) const;

    platform::Window& window_;
    engine::Stage& stage_;
    platform::StageDriver driver_;
};

}  // namespace desktop
