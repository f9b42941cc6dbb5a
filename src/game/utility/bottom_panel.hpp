// The panel at the foot of the screen that the decoration menu, the boutique and the wardrobe
// share. It shows the topmost of a stack of lists, and holds the panel lock until it has slid away
// again.
#pragma once

#include <string>
#include <vector>

#include "game/utility/app.hpp"
#include "game/utility/widgets/sliding_panel.hpp"

namespace game {

class BottomPanel : public SlidingPanel {
public:
    enum class Scrolling { sideways, none };

    /// `layout` holds `bg_primary`, `button_back` and a close button; what the two buttons send is
    /// for the panel's owner to answer. `openY` is a fraction of the screen's height.
    BottomPanel(App& app, const std::string& layout, double openY = 0.81);

    /// Slides up, showing the first list. False, and nothing happens, when this panel or another
    /// one is open.
    [[nodiscard]] bool tryOpen();
    /// Takes no input from now on. Once it is down, only its first list is left.
    void close(Callback onClosed = {});

    /// A new, empty list that takes the place of the current one. Its origin is the panel's.
    Group& pushList(Scrolling scrolling = Scrolling::sideways);
    /// Removes the current list and shows the one before it, where it was. The first list stays.
    void popList();
    /// 1 while the first list shows.
    std::size_t depth() const { return lists_.size(); }

private:
    using SlidingPanel::open;

    /// A panel that has gone from the stage takes no more input, so it lets go of the lock too.
    void end() override;

    void popToFirstList();
    void showCurrentList();

    App& app_;
    Handle<Object> backButton_;
    Handle<Group> window_;
    std::vector<Handle<Group>> lists_;
    PanelLock::Claim claim_;
};

/// Where a list's button stands, counted from 0. The cells fill each column top first, then bottom.
Vec2 gridCell(const Screen& screen, int index);

}  // namespace game
