// Things that follow the finger. They announce `began_drag`, `check_collision` and `stop_drag`, and
// whoever listens decides what a drop does.
#pragma once

#include <functional>

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "game/utility/layout_record.hpp"

namespace game {

class Factory;

struct DragHandlers {
    std::function<void(const Touch&)> onMove;
    std::function<void(const Touch&)> onDrop;
};

/// Gives the touch that has just begun at `start` to a newly made object, which follows the finger
/// and is removed after its drop.
void carry(Stage& stage, const Handle<Object>& object, Vec2 start, DragHandlers handlers);

/// A tool that goes back to its place when it is let go.
class Draggable : public Image {
public:
    Draggable(Factory& factory, const LayoutRecord& record);

    /// Ends the drag without a drop, and puts the tool back.
    void takeFromFinger();

    /// A disabled tool ignores touches and lets them through.
    bool disabled = false;

private:
    bool handleTouch(const Touch& touch);
    void pickUp();
    void letGo();

    Stage& stage_;
    bool isFocus_ = false;
    Vec2 lastPoint_;
};

/// A picture with a rectangle that stands for it in overlap tests.
class HitboxObject : public Group {
public:
    Handle<Image> image;
    Handle<Rect> hitbox;
};

Handle<HitboxObject> newHitboxObject(Factory& factory, const LayoutRecord& record, Group& parent);

/// Stays in place, and hands the finger a new `HitboxObject` made from the record's `clone`.
Handle<Group> newSpawner(Factory& factory, const LayoutRecord& record, Group& parent);

}  // namespace game
