// The sliding frame of a shop or a game picker, with a window in which one list shows at a time.
// The entries of a list are placed from the centre of that window, which is 0.7 of the screen high
// and 0.89 wide. The layout's `background` is baked from art/shops/panel.svg.
#pragma once

#include <string>
#include <vector>

#include "game/utility/option_button_forge.hpp"
#include "game/utility/widgets/sliding_panel.hpp"

namespace game {

class ShopPanel : public SlidingPanel {
public:
    enum class Scrolling { fixed, vertical };

    /// It waits just below the screen. `openHeight` is a fraction of the screen's height.
    ShopPanel(App& app, const std::string& layout, double openHeight = 0.555);

    /// While the list is visible and scrolls, a drag anywhere on the panel moves it.
    Handle<Group> addList(const std::vector<LayoutRecord>& list, const ListOptions& options,
                          Scrolling scrolling);

    const Layout& layout() const { return layout_; }

private:
    App& app_;
    Layout layout_;
    Handle<Group> window_;
};

}  // namespace game
