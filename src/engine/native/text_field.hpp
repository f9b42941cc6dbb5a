// A one-line field for typing UTF-8 text. A tap gives it the keyboard.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "engine/motion/timeline.hpp"

namespace engine {

class Stage;

struct UserInput {
    enum class Phase {
        began,
        editing,    ///< The player changed the text.
        ended,      ///< The player left the field, by a tap elsewhere or Escape.
        submitted,  ///< The player pressed Enter.
    };

    Phase phase = Phase::began;
};

namespace events {

/// Sent to the field's own listeners.
inline constexpr Event<UserInput> userInput{"userInput"};

}  // namespace events

/// Made by `Stage::newTextField`.
class TextField : public Group {
public:
    TextField(Stage& stage, Size size, double fontSize);

    const std::string& text() const { return text_; }
    /// Tells no listener.
    void setText(std::string text);

    // The stage calls these.
    void setFocused(bool isFocused);
    void type(std::string_view letters);
    /// Shows the letters that an input method is still working on.
    void compose(std::string_view letters);
    void press(Key key);
    void leave(UserInput::Phase phase);

private:
    std::string oneCleanLine(std::string_view letters) const;
    void replace(std::size_t from, std::size_t to, std::string_view letters);
    void redraw();

    Stage& stage_;
    Timeline blink_;
    Handle<Group> line_;
    Handle<Text> label_;
    Handle<Rect> caret_;
    Handle<Rect> underline_;
    std::string text_;
    std::string composition_;
    /// A byte offset into the text, always between two letters.
    std::size_t caretAt_ = 0;
};

}  // namespace engine
