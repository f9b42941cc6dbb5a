#include "web/entry/frame_loop.hpp"

#include "web/services/page_files.hpp"

namespace web {

FrameLoop::FrameLoop(platform::Window& window, platform::Renderer& renderer,
                     platform::MixerAudio& audio, engine::Stage& stage)
    : stage_(stage), driver_(window, renderer, audio, stage) {
    emscripten_set_visibilitychange_callback(this, false, onVisibilityChange);
}

FrameLoop::~FrameLoop() {
    emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
}

void FrameLoop::turn() {
    for (SDL_Event event; SDL_PollEvent(&event);) driver_.handle(event);
    if (stage_.isSuspended()) return;
    driver_.advance();
    driver_.followKeyboardFocus();
    keyboard_.follow(driver_.keyboardPlace());
    if (hasPictureArrived()) driver_.redraw();
    driver_.draw();
}

// A hidden tab is the browser's minimised window. It must be suspended as the tab hides, which
// SDL's event for it would only tell once the tab shows again and frames come back.
EM_BOOL FrameLoop::onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event,
                                      void* loop) {
    auto& driver = static_cast<FrameLoop*>(loop)->driver_;
    if (event->hidden) {
        driver.suspend();
    } else {
        driver.resume();
    }
    return false;
}

}  // namespace web
