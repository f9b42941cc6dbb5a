// The browser's pace for a stage: one turn for each of the page's animation frames, which the
// browser gives at the display's rate and holds back while the tab is hidden. The game rests while
// the tab is hidden or a phone is held sideways.
#pragma once

#include <emscripten/html5.h>

#include "platform/driver/stage_driver.hpp"
#include "web/services/page_keyboard.hpp"

namespace web {

class FrameLoop {
public:
    FrameLoop(platform::Window& window, platform::Renderer& renderer, platform::MixerAudio& audio,
              engine::Stage& stage);
    ~FrameLoop();

    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// Takes the input that came since the last frame, advances the stage and draws it.
    void turn();
    /// Shows the stage as it is now.
    void draw() { driver_.draw(); }
    /// The game's own work in the slowest frame since the last call.
    engine::Duration takeSlowestFrame() { return driver_.takeSlowestFrame(); }

private:
    static EM_BOOL onVisibilityChange(int type, const EmscriptenVisibilityChangeEvent* event,
                                      void* loop);
    void followPage();

    engine::Stage& stage_;
    platform::StageDriver driver_;
    PageKeyboard keyboard_;
    bool isHidden_ = false;
    bool isResting_ = false;
};

}  // namespace web
