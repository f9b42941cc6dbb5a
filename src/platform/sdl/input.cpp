/*
 * Turns SDL events into touches, key presses, text and pastes on a stage. Mouse positions go
 * through the inverse of the letterbox transform, so the stage gets them in its own units whatever
 * the window's size. At most one touch is under way: a left press on the content sets pointer_,
 * and the release, a repeated press or a loss of focus clears it. Apart from the events,
 * followKeyboardFocus() compares the stage's keyboard area with the last one it saw and starts,
 * moves or stops SDL's text input.
 */
#include "platform/sdl/input.hpp"

#include "platform/render/renderer.hpp"

namespace platform {
namespace {

using engine::Key;
using engine::TouchPhase;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_RETURN, Key::enter},        {SDLK_KP_ENTER, Key::enter}, {SDLK_ESCAPE, Key::escape},
    {SDLK_BACKSPACE, Key::backspace}, {SDLK_DELETE, Key::del},     {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},         {SDLK_HOME, Key::home},      {SDLK_END, Key::end}};

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

}  // namespace

Input::Input(Window& window, engine::Stage& stage) : window_(window), stage_(stage) {
    // SDL 2 can turn text input on by itself when video starts, so it is turned off until the
    // stage has a keyboard area.
    SDL_StopTextInput();
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return press(event.button);
        case SDL_MOUSEMOTION:
            // An empty pointer_ equals no id, so movement without a touch under way is dropped
            // here too.
            if (pointer_ != event.motion.which) return;
            position_ = contentPoint(event.motion.x, event.motion.y);
            return stage_.touch(TouchPhase::moved, position_);
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || pointer_ != event.button.which) return;
            position_ = contentPoint(event.button.x, event.button.y);
            return endTouch(TouchPhase::ended);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) endTouch(TouchPhase::cancelled);
            return;
        case SDL_KEYDOWN: return press(event.key);
        case SDL_TEXTINPUT: return stage_.type(event.text.text);
        case SDL_TEXTEDITING: return stage_.compose(event.edit.text);
    }
}

void Input::followKeyboardFocus() {
    const auto area = stage_.keyboardArea();
    if (area == keyboardArea_) return;
    keyboardArea_ = area;
    if (!area) return SDL_StopTextInput();
    const SDL_Rect place = pixelsIn(view().boxAround(*area));
    SDL_SetTextInputRect(&place);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Input::press(const SDL_MouseButtonEvent& button) {
    // While one pointer is down, another's press is ignored. A second press of the same pointer
    // goes on and first cancels the old touch.
    if (button.button != SDL_BUTTON_LEFT || (pointer_ && pointer_ != button.which)) return;
    endTouch(TouchPhase::cancelled);  // Its release was lost.
    position_ = contentPoint(button.x, button.y);
    // A press on the bands starts no touch, but a touch that began on the content is still
    // followed out there.
    if (!engine::Box{0, 0, stage_.size().width, stage_.size().height}.contains(position_)) return;
    pointer_ = button.which;
    stage_.touch(TouchPhase::began, position_);
}

void Input::endTouch(TouchPhase phase) {
    // Emptying pointer_ before the stage is told makes a further call do nothing, so a loss of
    // focus after the release sends no cancel.
    if (std::exchange(pointer_, std::nullopt)) stage_.touch(phase, position_);
}

void Input::press(const SDL_KeyboardEvent& key) {
    if (isPaste(key.keysym)) return paste();
    for (const auto& [code, meaning] : kKeys) {
        // A held key must not answer one alert after another.
        const bool mayRepeat = meaning != Key::enter && meaning != Key::escape;
        if (code == key.keysym.sym && (mayRepeat || !key.repeat)) stage_.press(meaning);
    }
}

void Input::paste() {
    if (!stage_.keyboardArea()) return;
    if (const Owned<char, SDL_free> text{SDL_GetClipboardText()}) stage_.type(text.get());
}

engine::Transform Input::view() const {
    const engine::Size content = stage_.size();
    const SDL_Rect area = letterbox(content, window_.size());
    return engine::Transform::placing({1. * area.x, 1. * area.y}, 0,
                                      {area.w / content.width, area.h / content.height});
}

engine::Vec2 Input::contentPoint(int x, int y) const {
    // The half moves the point to the middle of the window unit: with content of 200 by 300 in a
    // window of 400 by 600, x = 10 becomes 10.5 / 2 = 5.25.
    return view().inverse()->apply({x + 0.5, y + 0.5});
}

}  // namespace platform
