/*
 * Runs the stage one turn at a time: the driver advances and draws it, then events are handled
 * until the next frame is due.
 */
#include "desktop/entry/main_loop.hpp"

namespace desktop {

using engine::Duration;

MainLoop::MainLoop(platform::Window& window, platform::Renderer& renderer,
                   platform::MixerAudio& audio, engine::Stage& stage)
    : window_(window), stage_(stage), driver_(window, renderer, audio, stage) {}

bool MainLoop::turn() {
    if (stage_.isSuspended()) {
        if (SDL_Event event; SDL_WaitEvent(&event)) driver_.handle(event);
    } else {
        driver_.advance();
        driver_.followKeyboardFocus();
        driver_.draw();
        waitForNextFrame();
    }
    return !driver_.hasQuit();
}

void MainLoop::waitForNextFrame() {
    bool hasInput = false;
    while (!stage_.isSuspended()) {
        // Rounded up, as SDL waits in whole milliseconds: with 3.2 ms left, a wait of 3 would end
        // too early. A time already past becomes 0.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(nextFrameTime(hasInput) - Clock::now());
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, std::max(0, static_cast<int>(left.count())))) return;
        driver_.handle(event);
        // From here on the deadline is one refresh period, even if nothing was animating.
        hasInput = true;
    }
}

// Frames keep step with the stage's own ticks, so that what moves by ticks moves evenly.
MainLoop::Clock::time_point MainLoop::nextFrameTime(bool hasInput) const {
    const Duration period =
        hasInput || stage_.isAnimating() ? window_.refreshPeriod() : 2 * engine::Stage::kStep;
    if (stage_.isCovered()) return driver_.stageTime() + period;
    // With a period of 16 ms and the scheduler at 100 ms, 100 % 16 is 4, so the frame is due 12 ms
    // on, at the multiple 112.
    return driver_.stageTime() + period - stage_.scheduler.now() % period;
}

}  // namespace desktop
