// Lets the player type the pet's name, and saves it. It works the `textfield` and `button_enter`
// of a screen's layout, and ends with them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/native/text_field.hpp"
#include "game/utility/app.hpp"

namespace game {

class NameEntry {
public:
    using OnNamed = std::function<void(const std::string& name)>;

    /// `onNamed` is called once the name has been saved.
    NameEntry(App& app, OnNamed onNamed) : app_(app), onNamed_(std::move(onNamed)) {}

    /// Hides the layout's two controls until they are shown.
    void attach(const Layout& layout);
    /// The field takes the keyboard. `fallback` is the name if the player never edits `text`.
    void show(std::string text, std::string fallback);
    /// Does nothing unless the field is shown, so a name is confirmed only once.
    void confirm();

private:
    void handleInput(const engine::UserInput& input);
    void setShown(bool isShown);

    App& app_;
    OnNamed onNamed_;
    Handle<engine::TextField> field_;
    Handle<Object> button_;
    /// What confirming would save; absent while the field is hidden.
    std::optional<std::string> name_;
};

}  // namespace game
