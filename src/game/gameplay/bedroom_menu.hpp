// The panel behind the bedroom's menu button: options, help and the share link. It lasts as long
// as the visit to the bedroom.
#pragma once

#include "game/utility/module.hpp"
#include "game/utility/widgets/sliding_panel.hpp"

namespace game {

class BedroomMenu : public Module {
public:
    explicit BedroomMenu(App& app);

    /// Ignored while it slides, and while another panel has the room.
    void open();

private:
    void hide();
    void showOptions();
    void showHelp();
    /// The last page is followed by the first.
    void turnHelpPage(int step);
    /// Lays a page over the menu, in place of the one that `overlay` held.
    Layout showOverlay(Owned<Group>& overlay, const std::string& layout);

    template <class Action>
    void onButton(Event<ButtonPress> event, Action action) {
        listen(event, [this, action] {
            send(sounds::button_sound);
            action();
        });
    }

    PanelLock::Claim claim_;
    Owned<SlidingPanel> panel_;
    Owned<Group> options_;
    Owned<Group> help_;
    Layout helpLayout_;
    int helpPage_ = 1;
};

}  // namespace game
