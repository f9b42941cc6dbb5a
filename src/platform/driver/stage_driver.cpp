/*
 * Moves the stage on by real time in advance(), then presents its frame in draw() if it differs
 * from the one shown. Window events suspend or resume the stage and the sound together, or clear
 * `shown_` to force a drawing.
 */
#include "platform/driver/stage_driver.hpp"

namespace platform {

using engine::Duration;

StageDriver::StageDriver(Window& window, Renderer& renderer, MixerAudio& audio,
                         engine::Stage& stage)
    : renderer_(renderer), audio_(audio), stage_(stage), input_(window, stage) {}

void StageDriver::advance() {
    frameStart_ = Clock::now();
    // Rounded down, and `stageTime_` moves by the same amount, so the remainder counts toward the
    // next frame instead of being lost.
    const auto passed = std::chrono::floor<Duration>(Clock::now() - stageTime_);
    stageTime_ += passed;
    stage_.advance(passed);
}

void StageDriver::draw() {
    renderer_.holdReadAhead(input_.isTouching());
    if (engine::Frame frame = stage_.frame(); frame != shown_) {
        renderer_.present(frame);
        shown_ = std::move(frame);
    } else {
        renderer_.decodeUpcoming();
    }
    // A draw without an advance() before it is not timed.
    if (!frameStart_) return;
    const auto took = std::chrono::floor<Duration>(Clock::now() - *frameStart_);
    slowestFrame_ = std::max(slowestFrame_, took);
    frameStart_.reset();
}

void StageDriver::handle(const SDL_Event& event) {
    input_.handle(event);
    if (event.type == SDL_WINDOWEVENT) handle(event.window);
    if (event.type == SDL_QUIT) {
        suspend();
        hasQuit_ = true;
    }
}

void StageDriver::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return suspend();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return resume();
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return shown_.reset();
    }
}

void StageDriver::suspend() {
    stage_.suspend();
    audio_.suspend();
}

void StageDriver::resume() {
    // Being shown or maximized does not imply a suspension before it. Without this check, such an
    // event would move `stageTime_` forward and drop time that the stage is still owed.
    if (!stage_.isSuspended()) return;
    audio_.resume();
    stage_.resume();
    stageTime_ = Clock::now();
    shown_.reset();
}

}  // namespace platform
