// A list that the player drags. It answers only touches, so taps stay with its rows.
#pragma once

#include <functional>

#include "engine/display/group.hpp"
#include "engine/motion/timeline.hpp"
#include "game/utility/screen.hpp"

namespace game {

/// A vertical list is made for a window of `kWindowHeight`. A horizontal one glides to a cell's
/// edge when it is let go; its first child gives the width of a cell.
class CustomScrollView : public Group {
public:
    enum class Axis { horizontal, vertical };

    /// A fraction of the screen's height.
    static constexpr double kWindowHeight = 0.7;

    CustomScrollView(Stage& stage, Axis axis);

    /// Takes over the touch that has just begun at `point`.
    void beginDrag(Vec2 point);
    /// Moves as a short drag would, within the same bounds, and a horizontal list then glides.
    void turnWheel(double notches);
    void scrollToStart();
    Axis axis() const { return axis_; }

private:
    void handleTouch(const Touch& touch);
    void dragAcross(double distance);
    void dragDown(double distance);
    void snap();
    /// A horizontal list's step, from one cell's edge to the next.
    double cellWidth() const;
    double firstChildWidth() const;

    Stage& stage_;
    const Screen screen_;
    Axis axis_;
    Timeline glide_;
    Vec2 lastPoint_;
    bool isFocus_ = false;
    bool wasMovedRight_ = false;
};

/// Makes a panel's background swallow all input, and hand a drag that begins on it, or a turn of
/// the wheel over it, to the list that `currentList` names, if it names one.
void scrollFromBackground(Object& background,
                          std::function<Handle<CustomScrollView>()> currentList);

}  // namespace game
