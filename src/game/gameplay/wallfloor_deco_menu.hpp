// The panel behind the HUD's paint button: kinds of decoration, their sets, and the pieces of a
// set. It only asks; the room that is showing places, saves and takes back the pieces.
#pragma once

#include <array>
#include <vector>

#include "game/utility/bottom_panel.hpp"
#include "game/utility/module.hpp"

namespace game {

class DecoButton;

class WallfloorDecoMenu : public Module {
public:
    explicit WallfloorDecoMenu(App& app) : Module(app, "deco_menu") {}

    /// Builds the panel, which then waits below the screen for the rest of the run.
    void initialize();
    bool isOpen() const { return panel_->isOpen(); }

private:
    using List = std::vector<LayoutRecord>;

    struct Kind {
        /// The name of its primary button.
        std::string_view button;
        /// What its remove button clears; empty when it has none.
        std::string_view cat;
        List categories;
        std::array<List, 4> sets;
    };

    Kind loadKind(std::string_view button, std::string_view cat, std::string_view categories,
                  std::string_view sets);
    void open();
    void close();
    void goBack();
    void choose(const ButtonPress& press);
    void showCategories(const Kind& kind);
    void showSet(int ref);
    void askRoom(const DecoButton& button);
    void unlockByLevel(const LevelUp& level);

    Owned<BottomPanel> panel_;
    std::vector<Kind> kinds_;
    /// The kind whose categories were shown last.
    const Kind* kind_ = nullptr;
};

}  // namespace game
