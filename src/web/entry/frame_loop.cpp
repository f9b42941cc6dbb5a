#include "web/entry/frame_loop.hpp"

#include "web/services/page_files.hpp"

namespace web {
namespace {

// The question that page.css asks before it shows its card to turn the phone upright.
EM_JS(bool, isHeldSideways, (), {
    if (!Module.page.heldSideways) {
        Module.page.heldSideways = matchMedia('(orientation: landscape) and (pointer: coarse)');
    }
    return Module.page.heldSideways.matches;
});

}  // namespace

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
    // After the events, as SDL's own for a tab shown again would wake a phone held sideways.
    followPage();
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
    auto& frameLoop = *static_cast<FrameLoop*>(loop);
    frameLoop.isHidden_ = event->hidden;
    frameLoop.followPage();
    return false;
}

// A phone held sideways rests the game as a hidden tab does, under the page's card that asks for
// it upright.
void FrameLoop::followPage() {
    const bool shouldRest = isHidden_ || isHeldSideways();
    if (shouldRest && !stage_.isSuspended()) driver_.suspend();
    if (!shouldRest && isResting_) driver_.resume();
    isResting_ = shouldRest;
}

}  // namespace web
