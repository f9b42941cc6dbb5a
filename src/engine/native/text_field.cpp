/*
 * Edits one line of UTF-8 text at a caret kept as a byte offset. Typing and the deleting keys
 * change the stored text through replace, which redraws and then tells the listeners. Letters
 * still being composed are only shown at the caret and stay out of the stored text. The stage
 * holds the focus: a tap or leave asks it for a change, and it calls setFocused in return.
 */
#include "engine/native/text_field.hpp"

#include <utf8cpp/utf8.h>

#include <algorithm>

#include "engine/native/letters.hpp"
#include "engine/stage.hpp"

namespace engine {
namespace {

constexpr double kInset = 8;
constexpr double kCaretWidth = 1.5;
constexpr Duration kBlinkTime = 500ms;

bool isControl(char32_t letter) {
    return letter < ' ' || letter == 0x7f;
}

}  // namespace

// Pasted text may hold anything. A letter that no font has would show as an empty box.
std::string TextField::oneCleanLine(std::string_view letters) const {
    std::string valid;
    // Malformed bytes are replaced first, because utf8::next throws on them.
    utf8::replace_invalid(letters.begin(), letters.end(), std::back_inserter(valid));
    std::string line;
    for (auto at = valid.begin(); at != valid.end();) {
        const char32_t letter = utf8::next(at, valid.end());
        if (!isControl(letter) && stage_.device.fonts.canDraw(letter, label_->style())) {
            utf8::append(letter, line);
        }
    }
    return line;
}

TextField::TextField(Stage& stage, Size size, double fontSize)
    : stage_(stage), blink_(stage.scheduler) {
    const Theme& theme = stage.theme;
    add<Rect>(size, RectLook{kWhite, size.height / 3, 2.2, theme.ink});
    const auto window = add();
    // The clip cuts 4 units inside each edge, while redraw keeps the caret 8 units from the right
    // one, so the caret stays whole.
    window->clip = Box::around({}, {size.width - kInset, size.height});
    line_ = window->add();
    label_ =
        stage.newText(*line_, "", {.font = theme.bodyFont, .size = fontSize, .color = theme.ink});
    label_->anchor.x = 0;
    underline_ = line_->add<Rect>(Size{0, 1}, RectLook{theme.ink});
    // Anchored at its right end, so that from the caret it reaches back under the composed
    // letters.
    underline_->anchor.x = 1;
    underline_->y = fontSize / 2;
    caret_ = line_->add<Rect>(Size{kCaretWidth, fontSize}, RectLook{theme.frame});
    caret_->isVisible = false;
    onTap([this] {
        stage_.setKeyboardFocus(handle().as<TextField>());
        return true;
    });
}

void TextField::setText(std::string text) {
    text_ = oneCleanLine(text);
    caretAt_ = text_.size();
    redraw();
}

void TextField::setFocused(bool isFocused) {
    blink_.cancel();
    caret_->isVisible = isFocused;
    compose("");
    if (!isFocused) return;
    blink_.play(Sequence()
                    .wait(kBlinkTime)
                    .then([this] { caret_->isVisible = !caret_->isVisible; })
                    .repeat()
                    .tiedTo(caret_));
    listeners().send(events::userInput, {UserInput::Phase::began});
}

void TextField::type(std::string_view letters) {
    composition_.clear();
    replace(caretAt_, caretAt_, oneCleanLine(letters));
}

void TextField::compose(std::string_view letters) {
    composition_ = oneCleanLine(letters);
    redraw();
}

void TextField::press(Key key) {
    if (!composition_.empty()) return;  // the input method has the keys
    switch (key) {
        case Key::enter: return leave(UserInput::Phase::submitted);
        case Key::escape: return leave(UserInput::Phase::ended);
        // With the caret at the start, both offsets are 0, and replace returns without telling the
        // listeners.
        case Key::backspace: return replace(letterBefore(text_, caretAt_), caretAt_, "");
        case Key::del: return replace(caretAt_, letterAfter(text_, caretAt_), "");
        case Key::left: caretAt_ = letterBefore(text_, caretAt_); break;
        case Key::right: caretAt_ = letterAfter(text_, caretAt_); break;
        case Key::home: caretAt_ = 0; break;
        case Key::end: caretAt_ = text_.size(); break;
    }
    redraw();
}

void TextField::leave(UserInput::Phase phase) {
    // The focus goes first, so that a listener may give it to another field without losing it
    // again.
    stage_.setKeyboardFocus({});
    listeners().send(events::userInput, {phase});
}

void TextField::replace(std::size_t from, std::size_t to, std::string_view letters) {
    if (from == to && letters.empty()) return;
    text_.replace(from, to - from, letters);
    caretAt_ = from + letters.size();
    redraw();
    listeners().send(events::userInput, {UserInput::Phase::editing});
}

void TextField::redraw() {
    const auto widthOf = [this](std::string_view letters) {
        return letters.empty() ? 0 : stage_.device.fonts.measure(letters, label_->style()).width;
    };
    const std::string beforeCaret = text_.substr(0, caretAt_) + composition_;
    label_->setText(beforeCaret + text_.substr(caretAt_));
    underline_->x = caret_->x = widthOf(beforeCaret);
    underline_->width = widthOf(composition_);

    // Centred while it fits; after that, shifted to keep the caret in view.
    const double reach = localBounds().width() / 2 - kInset;
    // In a field 200 wide, reach is 92. A text 100 wide starts at -50 and is centred. One 300 wide
    // starts at -92, but with the caret at its end the next line shifts it to 92 - 300 = -208,
    // which puts the caret at 92.
    line_->x = std::max(-label_->width / 2, -reach);
    line_->x = std::min(line_->x, reach - caret_->x);
}

}  // namespace engine
