/*
 * Builds a sliding panel whose clipped window holds the lists, and routes drags on the background
 * to the list that is showing. Visibility alone decides which one that is, and the first visible
 * list is taken.
 */
#include "game/gameplay/shop_panel.hpp"

#include "game/utility/custom_scroll_view.hpp"

namespace game {
namespace {

// Fractions of the screen. The window lies below the panel's centre, under the awning.
constexpr double kWindowWidth = 0.89;
constexpr double kWindowDrop = 0.06;

Handle<CustomScrollView> shownScrollingList(const Group& window) {
    for (const auto& list : window.children()) {
        // A fixed list is a plain group, so the cast gives an empty handle and a drag has nothing
        // to scroll.
        if (list->isVisible) return list.as<CustomScrollView>();
    }
    return {};
}

}  // namespace

ShopPanel::ShopPanel(App& app, const std::string& layout, double openHeight)
    : SlidingPanel(app.stage, {.x = app.screen.W / 2, .openY = openHeight * app.screen.H}),
      app_(app),
      layout_(app.assetManager.getAssets(layout, *this)),
      window_(add()) {
    name = "shop_panel";
    restBelow(app.screen.H);
    window_->moveTo(app.screen.at(0, kWindowDrop));
    window_->clip = Box::around({}, app.screen.part(kWindowWidth, CustomScrollView::kWindowHeight));
    // The list is looked up on demand, since the window is still empty here and the shown list can
    // change later.
    scrollFromBackground(*layout_["background"], [this] { return shownScrollingList(*window_); });
}

Handle<Group> ShopPanel::addList(const std::vector<LayoutRecord>& list, const ListOptions& options,
                                 Scrolling scrolling) {
    const Handle<Group> group =
        scrolling == Scrolling::fixed
            ? window_->add()
            : window_->add<CustomScrollView>(app_.stage, CustomScrollView::Axis::vertical);
    app_.optionButtonForge->initialize(list, *group, options);
    return group;
}

}  // namespace game
