// The phone's own keyboard for the text field in use. Browsers open it only for an input element
// that a touch focuses, so page/keyboard.js keeps one over the field and focuses it when a touch
// ends there; what is typed into it comes back as SDL's keyboard events, which the game's input
// takes as it takes the desktop's.
#pragma once

#include <SDL.h>

#include <optional>

namespace web {

class PageKeyboard {
public:
    PageKeyboard() = default;
    /// The page's element is gone with it.
    ~PageKeyboard();

    PageKeyboard(const PageKeyboard&) = delete;
    PageKeyboard& operator=(const PageKeyboard&) = delete;

    /// Tells the page where the field in use lies, in the page's units, or that none is.
    void follow(const std::optional<SDL_Rect>& place);

private:
    std::optional<SDL_Rect> place_;
};

}  // namespace web
