/*
 * Moves a group by finger or wheel along one axis, within bounds taken from its content. beginDrag
 * takes the stage's focus, handleTouch passes each movement to dragAcross or dragDown, and a
 * horizontal list ends with snap, which glides to a cell's edge. A new drag cancels a running
 * glide, so that the two do not both set the position. While isFocus_ is set, the wheel is
 * ignored.
 */
#include "game/utility/custom_scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/stage.hpp"

namespace game {
namespace {

// Fractions of the screen.
constexpr double kCellGap = 0.015;
constexpr double kRightEdge = 0.95;

constexpr Duration kGlideTime = 300ms;
/// A notch of the wheel moves a vertical list by this share of the screen's height...
constexpr double kWheelDrop = 0.08;
/// ...and a horizontal one by this share of a cell, so that it glides on to the next cell's edge.
constexpr double kWheelShare = 0.5;
/// Keeps a list that rests on a cell's edge from being rounded into the cell before.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

CustomScrollView::CustomScrollView(Stage& stage, Axis axis)
    : stage_(stage), screen_(stage.size()), axis_(axis), glide_(stage.scheduler) {
    onTouch([this](const Touch& touch) { handleTouch(touch); });
    listeners().listen(engine::events::wheel, [this](const WheelTurn& turn) {
        turnWheel(turn.notches);
        return true;
    });
}

void CustomScrollView::beginDrag(Vec2 point) {
    glide_.cancel();
    stage_.setFocus(handle());
    lastPoint_ = point;
    isFocus_ = true;
}

void CustomScrollView::turnWheel(double notches) {
    if (isFocus_) return;  // The finger holds the list.
    if (axis_ == Axis::vertical) return dragDown(notches * kWheelDrop * screen_.H);
    glide_.cancel();
    // Half a cell is enough: with cells of 100 and x at -200, a notch of -1 gives -250, and snap
    // carries it on to -300.
    dragAcross(notches * kWheelShare * cellWidth());
    snap();
}

void CustomScrollView::scrollToStart() {
    glide_.cancel();
    (axis_ == Axis::horizontal ? x : y) = 0;
}

void CustomScrollView::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) return beginDrag(touch.position);
    // Movements count only after beginDrag, whether the touch began on the list or was handed over
    // by the background.
    if (!isFocus_) return;
    if (touch.phase == TouchPhase::moved) {
        // exchange stores the new point while it reads the old one, so each stretch of the drag is
        // counted once.
        const Vec2 movement = touch.position - std::exchange(lastPoint_, touch.position);
        return axis_ == Axis::horizontal ? dragAcross(movement.x) : dragDown(movement.y);
    }
    isFocus_ = false;
    if (axis_ == Axis::horizontal) snap();
}

void CustomScrollView::dragAcross(double distance) {
    // A movement of zero keeps the last direction, which snap still needs when the finger lets go.
    if (distance != 0) wasMovedRight_ = distance > 0;
    const double lowest = -localBounds().width() + 0.25 * firstChildWidth();
    const double highest = screen_.W - 0.5 * firstChildWidth();
    x = std::min(std::max(x + distance, lowest), highest);
}

void CustomScrollView::dragDown(double distance) {
    const double lowest = -localBounds().height() + kWindowHeight * screen_.H;
    // The limit of 0 is applied last, so it wins for a list shorter than its window: content of
    // 500 in a window of 700 makes lowest 200, yet y stays 0.
    y = std::min(std::max(y + distance, lowest), 0.0);
}

// Glides on in the direction of the last movement. With cells of 100 and x at -130, floor gives
// -2, so a list moved left goes to -200 and one moved right to -100. The target is then held
// between leftmost and 0, and 0 wins when the list is too short to reach the right edge.
void CustomScrollView::snap() {
    const double cell = cellWidth();
    const double edge = (std::floor(x / cell + kRoundingSlack) + (wasMovedRight_ ? 1 : 0)) * cell;
    const double leftmost = kRightEdge * screen_.W - localBounds().width();
    glide_.to(handle(), {.x = std::min(std::max(edge, leftmost), 0.0), .time = kGlideTime});
}

double CustomScrollView::cellWidth() const {
    return firstChildWidth() + kCellGap * screen_.W;
}

double CustomScrollView::firstChildWidth() const {
    // An empty list counts as 0 wide. The gap alone then keeps cellWidth above zero for the
    // division in snap.
    return children().empty() ? 0 : children().front()->contentBounds().width();
}

void scrollFromBackground(Object& background,
                          std::function<Handle<CustomScrollView>()> currentList) {
    background.swallowInput();
    // Takes a copy of currentList, because the wheel listener below moves the original away.
    background.onTouch([currentList](const Touch& touch) {
        if (touch.phase != TouchPhase::began) return;
        // beginDrag gives the focus to the list, whose own handleTouch follows the rest of the
        // drag.
        if (const auto list = currentList()) list->beginDrag(touch.position);
    });
    background.listeners().listen(engine::events::wheel,
                                  [currentList = std::move(currentList)](const WheelTurn& turn) {
                                      if (const auto list = currentList()) {
                                          list->turnWheel(turn.notches);
                                      }
                                      return true;
                                  });
}

}  // namespace game
