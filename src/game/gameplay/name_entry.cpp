#include "game/gameplay/name_entry.hpp"

#include <utf8cpp/utf8.h>

namespace game {
namespace {

constexpr std::size_t kMostNameBytes = 12;

/// A letter that the limit would split is left out whole.
std::string cutToFit(std::string name) {
    name.resize(kMostNameBytes);
    name.erase(utf8::find_invalid(name.begin(), name.end()), name.end());
    return name;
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
    if (field_->text().size() > kMostNameBytes) field_->setText(cutToFit(field_->text()));
    name_ = field_->text();
}

void NameEntry::setShown(bool isShown) {
    field_->isVisible = button_->isVisible = isShown;
}

}  // namespace game
