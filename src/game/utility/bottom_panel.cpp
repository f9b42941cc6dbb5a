/*
 * Keeps a stack of lists in a clipped window on a sliding panel, with the last list shown and the
 * earlier ones hidden. tryOpen claims the shared panel lock before the panel slides up. The claim
 * is let go once the panel is down, or in end() if it leaves the stage first.
 */
#include "game/utility/bottom_panel.hpp"

#include "game/utility/custom_scroll_view.hpp"

namespace game {
namespace {

// Fractions of the screen.
constexpr double kClosedY = 1.27;
/// Lists slide under the frame at the panel's two sides.
constexpr double kWindowWidth = 0.962;

}  // namespace

BottomPanel::BottomPanel(App& app, const std::string& layout, double openY)
    : SlidingPanel(app.stage, {.x = app.screen.W / 2,
                               .closedY = kClosedY * app.screen.H,
                               .openY = openY * app.screen.H}),
      app_(app) {
    const Layout objects = app.assetManager.getAssets(layout, *this);
    backButton_ = objects["button_back"];
    backButton_->isVisible = false;
    // The list is looked up at each touch or turn, since the top of the stack changes. Before the
    // first pushList there is none to hand over.
    scrollFromBackground(*objects["bg_primary"], [this] {
        return lists_.empty() ? Handle<CustomScrollView>() : lists_.back().as<CustomScrollView>();
    });
    window_ = add();
    window_->clip = Box::around({}, app.screen.part(kWindowWidth, 1));
}

bool BottomPanel::tryOpen() {
    if (isOpen()) return false;
    // A panel that is still on its way down has not let go of the lock.
    if (!claim_) claim_ = app_.panelLock.claim();
    if (!claim_) return false;
    popToFirstList();
    open();
    return true;
}

void BottomPanel::close(Callback onClosed) {
    // The lists are cut back and the lock is released before onClosed runs, so the callback can
    // open another panel at once.
    SlidingPanel::close([this, onClosed = std::move(onClosed)] {
        popToFirstList();
        claim_.reset();
        if (onClosed) onClosed();
    });
}

void BottomPanel::end() {
    claim_.reset();
    SlidingPanel::end();
}

Group& BottomPanel::pushList(Scrolling scrolling) {
    if (!lists_.empty()) lists_.back()->isVisible = false;
    if (scrolling == Scrolling::sideways) {
        lists_.push_back(
            window_->add<CustomScrollView>(app_.stage, CustomScrollView::Axis::horizontal));
    } else {
        lists_.push_back(window_->add());
    }
    showCurrentList();
    return *lists_.back();
}

void BottomPanel::popList() {
    // The first list stays, so showCurrentList has one to show. An empty stack is left alone too.
    if (depth() <= 1) return;
    lists_.back().remove();
    lists_.pop_back();
    showCurrentList();
}

void BottomPanel::popToFirstList() {
    while (depth() > 1) popList();
}

void BottomPanel::showCurrentList() {
    lists_.back()->isVisible = true;
    backButton_->isVisible = depth() > 1;
}

Vec2 gridCell(const Screen& screen, int index) {
    // Index 3 gives column 1 and, being odd, the bottom row: x = -0.325 + 0.28 = -0.045 and y =
    // 0.095.
    const int column = index / 2;
    return screen.at(-0.325 + 0.28 * column, index % 2 == 0 ? -0.07 : 0.095);
}

}  // namespace game
