#include "engine/input/touch_router.hpp"

#include <ranges>

namespace engine {
namespace {

/// A touch that strays further than this, in content units, is a drag.
constexpr double kTapReach = 10;

/// `point` is in the units of the object's parent.
bool collect(Object& object, Vec2 point, std::vector<Handle<Object>>& found) {
    if (!object.isVisible || !object.takesInput || object.alpha <= 0) return false;
    const auto toLocal = object.localTransform().inverse();
    if (!toLocal) return false;
    point = toLocal->apply(point);

    bool isHit = false;
    if (const Group* group = object.asGroup()) {
        if (group->clip && !group->clip->contains(point)) return false;
        for (const auto& child : std::views::reverse(group->children())) {
            isHit |= collect(*child, point, found);
        }
    } else {
        isHit = object.localBounds().contains(point);
    }
    if (isHit) found.push_back(object.handle());
    return isHit;
}

}  // namespace

std::vector<Handle<Object>> objectsAt(Group& root, Vec2 point) {
    std::vector<Handle<Object>> found;
    collect(root, point, found);
    return found;
}

void TouchRouter::touch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        lift();
        gesture_ = Gesture{.start = touch.position};
    }
    if (!gesture_) return;
    gesture_->last = touch.position;
    gesture_->isTap &= (touch.position - gesture_->start).length() <= kTapReach;

    // Found before the release is handled, so that a tap never lands on what that brings up.
    const bool isTap = touch.phase == TouchPhase::ended && gesture_->isTap;
    const auto tapped = isTap ? objectsAt(root_, gesture_->start) : std::vector<Handle<Object>>();

    route(touch);
    offer(tapped, events::tap, touch);
    if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled) forget();
}

void TouchRouter::lift() {
    if (!gesture_) return;
    gesture_->isTap = false;
    touch({TouchPhase::ended, gesture_->last});
}

void TouchRouter::forget() {
    gesture_.reset();
    focus_ = {};
}

void TouchRouter::route(const Touch& touch) {
    const auto objects = focus_ ? std::vector{focus_} : objectsAt(root_, touch.position);
    if (!offer(objects, events::touch, touch)) unconsumed_.send(events::touch, touch);
}

bool TouchRouter::offer(const std::vector<Handle<Object>>& objects, Event<Touch> event,
                        const Touch& touch) {
    for (const auto& object : objects) {
        if (!gesture_ || object->listeners().send(event, touch)) return true;
    }
    return false;
}

}  // namespace engine
