/*
 * Runs one naming from show to confirm. show stores the fallback, each edit replaces it with the
 * field's text, cut to length, and confirm saves what is stored and passes it to the callback.
 * `name_` also marks whether a naming is under way. attach must come first, as the rest works on
 * the controls it finds.
 */
#include "game/gameplay/name_entry.hpp"

#include <utf8cpp/utf8.h>

namespace game {
namespace {

/// Counted in letters, however many bytes each takes.
constexpr std::ptrdiff_t kMostNameLetters = 12;

/// The field holds valid UTF-8 only, so the cut falls between two letters.
bool cutToFit(std::string& name) {
    if (utf8::distance(name.begin(), name.end()) <= kMostNameLetters) return false;
    auto end = name.begin();
    utf8::advance(end, kMostNameLetters, name.end());
    name.erase(end, name.end());
    return true;
}

}  // namespace

void NameEntry::attach(const Layout& layout) {
    field_ = layout.get<engine::TextField>("textfield");
    button_ = layout["button_enter"];
    field_->listeners().listen(engine::events::userInput,
                               [this](const engine::UserInput& input) { handleInput(input); });
    setShown(false);
}

void NameEntry::show(std::string text, std::string fallback) {
    name_ = std::move(fallback);
    field_->setText(std::move(text));
    setShown(true);
    app_.stage.setKeyboardFocus(field_);
}

void NameEntry::confirm() {
    // Emptied before anything else, so that a second call, such as one for `ended` after
    // `submitted` or one set off by giving up the keyboard, finds no name and returns.
    const auto name = std::exchange(name_, std::nullopt);
    if (!name) return;
    app_.stage.setKeyboardFocus({});
    app_.fileParsing.changePetData([&](PetData& pet) { pet.name = *name; });
    setShown(false);
    onNamed_(*name);
}

void NameEntry::handleInput(const engine::UserInput& input) {
    using Phase = engine::UserInput::Phase;
    if (input.phase == Phase::ended || input.phase == Phase::submitted) return confirm();
    if (input.phase != Phase::editing) return;
    if (std::string text = field_->text(); cutToFit(text)) field_->setText(std::move(text));
    // Read back from the field after the cut, so the name that is saved is the one on show. From
    // the first edit on, the fallback is gone.
    name_ = field_->text();
}

void NameEntry::setShown(bool isShown) {
    field_->isVisible = button_->isVisible = isShown;
}

}  // namespace game
