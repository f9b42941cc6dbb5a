/*
 * Alternates between running and sleeping. A running turn advances the stage by the time passed,
 * updates text input, draws a changed frame and handles events until the next frame is due; a
 * suspended one only blocks for an event. Resuming resets both stageTime_ and shown_, so the stage
 * does not catch up on the time it slept and the window is drawn afresh.
 */
#include "platform/sdl/main_loop.hpp"

namespace platform {

using engine::Duration;

MainLoop::MainLoop(Window& window, Renderer& renderer, MixerAudio& audio, engine::Stage& stage)
    : window_(window), renderer_(renderer), audio_(audio), stage_(stage), input_(window, stage) {}

bool MainLoop::turn() {
    if (stage_.isSuspended()) {
        if (SDL_Event event; SDL_WaitEvent(&event)) handle(event);
    } else {
        advance();
        input_.followKeyboardFocus();
        draw();
        waitForNextFrame();
    }
    return !hasQuit_;
}

void MainLoop::advance() {
    // Rounded down to whole durations; the remainder stays behind stageTime_ and is counted in the
    // next turn.
    const auto passed = std::chrono::floor<Duration>(Clock::now() - stageTime_);
    stageTime_ += passed;
    stage_.advance(passed);
}

void MainLoop::draw() {
    engine::Frame frame = stage_.frame();
    if (frame == shown_) return;
    renderer_.present(frame);
    shown_ = std::move(frame);
}

void MainLoop::waitForNextFrame() {
    bool hasInput = false;
    while (!stage_.isSuspended()) {
        // Rounded up, so that the wait does not end early. A time already past becomes 0, which
        // still takes events that are queued.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(nextFrameTime(hasInput) - Clock::now());
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, std::max(0, static_cast<int>(left.count())))) return;
        handle(event);
        hasInput = true;
    }
}

// Frames keep step with the stage's own ticks, so that what moves by ticks moves evenly.
MainLoop::Clock::time_point MainLoop::nextFrameTime(bool hasInput) const {
    const Duration period =
        hasInput || stage_.isAnimating() ? window_.refreshPeriod() : 2 * engine::Stage::kStep;
    if (stage_.isCovered()) return stageTime_ + period;
    // Aims at the next multiple of the period: with the scheduler at 50 ms and a period of 20 ms,
    // 50 % 20 is 10, so the frame is due 10 ms after stageTime_, at 60.
    return stageTime_ + period - stage_.scheduler.now() % period;
}

void MainLoop::handle(const SDL_Event& event) {
    input_.handle(event);
    if (event.type == SDL_WINDOWEVENT) handle(event.window);
    if (event.type == SDL_QUIT) {
        // This also ends the loop in waitForNextFrame(), which runs only while the stage is not
        // suspended.
        suspend();
        hasQuit_ = true;
    }
}

void MainLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return suspend();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return resume();
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return shown_.reset();
    }
}

void MainLoop::suspend() {
    stage_.suspend();
    audio_.suspend();
}

void MainLoop::resume() {
    // These window events also come when nothing was suspended; going on would drop the time since
    // the last advance.
    if (!stage_.isSuspended()) return;
    audio_.resume();
    stage_.resume();
    stageTime_ = Clock::now();
    shown_.reset();
}

}  // namespace platform
