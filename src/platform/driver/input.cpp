#include "platform/driver/input.hpp"

#include "platform/render/mesh.hpp"
#include "platform/sdl/letterbox.hpp"

namespace platform {
namespace {

using engine::Key;
using engine::TouchPhase;

// The on-screen buttons that keys stand for: each key holds the topmost of its buttons that would
// take a tap at that moment. The rooms' arrows and the arcade's steering share their names.
constexpr std::string_view kLeftArrow[] = {"button_left"};
constexpr std::string_view kRightArrow[] = {"button_right"};
constexpr std::string_view kFire[] = {"button_fire"};
constexpr std::string_view kClose[] = {"button_close", "button_close_menu", "button_close_options",
                                       "button_close_help"};

struct KeyMeaning {
    SDL_Keycode code;
    /// For alerts and text fields, which take the key first.
    std::optional<Key> key;
    std::span<const std::string_view> buttons;
};

constexpr KeyMeaning kKeys[] = {{SDLK_RETURN, Key::enter, {}},
                                {SDLK_KP_ENTER, Key::enter, {}},
                                {SDLK_ESCAPE, Key::escape, kClose},
                                {SDLK_BACKSPACE, Key::backspace, {}},
                                {SDLK_DELETE, Key::del, {}},
                                {SDLK_LEFT, Key::left, kLeftArrow},
                                {SDLK_RIGHT, Key::right, kRightArrow},
                                {SDLK_HOME, Key::home, {}},
                                {SDLK_END, Key::end, {}},
                                {SDLK_SPACE, std::nullopt, kFire}};

const KeyMeaning* meaningOf(SDL_Keycode code) {
    for (const KeyMeaning& meaning : kKeys) {
        if (meaning.code == code) return &meaning;
    }
    return nullptr;
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

}  // namespace

Input::Input(Window& window, engine::Stage& stage) : window_(window), stage_(stage) {
    // A composition longer than an editing event's few bytes comes whole, in an event of its own.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_StopTextInput();
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return press(event.button);
        case SDL_MOUSEMOTION:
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
        case SDL_KEYUP: return stage_.release(event.key.keysym.sym);
        case SDL_MOUSEWHEEL: return turn(event.wheel);
        case SDL_TEXTINPUT: return stage_.type(event.text.text);
        case SDL_TEXTEDITING: return stage_.compose(event.edit.text);
        case SDL_TEXTEDITING_EXT: return composeWhole(event.editExt);
    }
}

// The event owns its text.
void Input::composeWhole(const SDL_TextEditingExtEvent& edit) {
    stage_.compose(edit.text ? edit.text : "");
    SDL_free(edit.text);
}

void Input::followKeyboardFocus() {
    // The field's place in the window also moves when the window changes its size.
    std::optional<SDL_Rect> place;
    if (const auto area = stage_.keyboardArea()) place = pixelsIn(view().boxAround(*area));
    if (isSamePlace(place, keyboardPlace_)) return;
    keyboardPlace_ = place;
    if (!place) return SDL_StopTextInput();
    SDL_SetTextInputRect(&*place);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Input::press(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT || (pointer_ && pointer_ != button.which)) return;
    endTouch(TouchPhase::cancelled);  // Its release was lost.
    position_ = contentPoint(button.x, button.y);
    if (!engine::Box{0, 0, stage_.size().width, stage_.size().height}.contains(position_)) return;
    pointer_ = button.which;
    stage_.touch(TouchPhase::began, position_);
}

void Input::endTouch(TouchPhase phase) {
    if (std::exchange(pointer_, std::nullopt)) stage_.touch(phase, position_);
}

void Input::press(const SDL_KeyboardEvent& key) {
    if (isPaste(key.keysym)) return paste();
    const KeyMeaning* meaning = meaningOf(key.keysym.sym);
    if (!meaning) return;
    if (!key.repeat) return stage_.press({meaning->key, meaning->code, meaning->buttons});
    // A held key goes on moving the caret or wiping, but does not answer one alert after another,
    // nor press its button again.
    if (meaning->key && meaning->key != Key::enter && meaning->key != Key::escape) {
        stage_.press(*meaning->key);
    }
}

void Input::turn(const SDL_MouseWheelEvent& wheel) {
    const double flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    // Up and to the left both go back toward a list's start.
    stage_.turnWheel(contentPoint(wheel.mouseX, wheel.mouseY),
                     flip * (wheel.preciseY - wheel.preciseX));
}

void Input::paste() {
    if (!stage_.keyboardArea()) return;
    if (const Owned<char, SDL_free> text{SDL_GetClipboardText()}) stage_.type(text.get());
}

engine::Transform Input::view() const {
    return contentToWindow(stage_.size(), window_.size());
}

engine::Vec2 Input::contentPoint(int x, int y) const {
    return view().inverse()->apply({x + 0.5, y + 0.5});
}

}  // namespace platform
