// Turns SDL's mouse, finger and keyboard events into the stage's input.
#pragma once

#include <optional>

#include "engine/stage.hpp"
#include "platform/sdl/window.hpp"

namespace platform {

/// Two places of a text field, or of none.
inline bool isSamePlace(const std::optional<SDL_Rect>& one, const std::optional<SDL_Rect>& other) {
    return one && other ? SDL_RectEquals(&*one, &*other) == SDL_TRUE
                        : one.has_value() == other.has_value();
}

class Input {
public:
    Input(Window& window, engine::Stage& stage);

    void handle(const SDL_Event& event);
    /// Keeps the input method on, and beside the field, for as long as a text field is in use.
    void followKeyboardFocus();
    /// Where the text field in use lies, in window units, as of the last call to follow it.
    const std::optional<SDL_Rect>& keyboardPlace() const { return keyboardPlace_; }
    /// A finger or a mouse button is down.
    bool isTouching() const { return pointer_.has_value(); }

private:
    void press(const SDL_MouseButtonEvent& button);
    void endTouch(engine::TouchPhase phase);
    void press(const SDL_KeyboardEvent& key);
    void turn(const SDL_MouseWheelEvent& wheel);
    void paste();
    void composeWhole(const SDL_TextEditingExtEvent& edit);
    /// From content units to the window's.
    engine::Transform view() const;
    engine::Vec2 contentPoint(int x, int y) const;

    Window& window_;
    engine::Stage& stage_;
    /// The one mouse that is touching. SDL reports the first finger, and no other, as a mouse.
    std::optional<Uint32> pointer_;
    engine::Vec2 position_;
    std::optional<SDL_Rect> keyboardPlace_;
};

}  // namespace platform
