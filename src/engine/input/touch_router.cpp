/*
 * Walks the display tree to find what lies under a point, then offers touches, taps and wheel
 * turns to those objects until one consumes them. A gesture opens on began, stays a possible tap
 * until it strays too far, and is dropped together with the focus on ended or cancelled. On
 * release the touch goes out before the tap, so a listener that calls forget() in between prevents
 * the tap. Taps also depend on SettleWatch, whose sightings are refreshed just before they are
 * consulted.
 */
#include "engine/input/touch_router.hpp"

#include <algorithm>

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
        // The clip is in the group's own units, so it is tested after the conversion. A point
        // outside it misses the children too, even those that reach beyond it.
        if (group->clip && !group->clip->contains(point)) return false;
        const auto& children = group->children();
        // Later children lie on top, hence the backward walk. The |= still calls collect() after a
        // hit, so covered siblings are found as well; the group itself counts as hit only when a
        // child was.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            isHit |= collect(**child, point, found);
        }
    } else {
        isHit = object.localBounds().contains(point);
    }
    if (isHit) found.push_back(object.handle());
    return isHit;
}

bool isWithin(const Object& object, const Object& ancestor) {
    for (auto group = object.parent(); group; group = group->parent()) {
        if (&*group == &ancestor) return true;
    }
    return &object == &ancestor;
}

/// What a finger on the object's middle reaches of it, in the order in which it is reached.
std::vector<Handle<Object>> familyAt(Group& root, Object& object) {
    std::vector<Handle<Object>> family;
    for (const auto& found : objectsAt(root, object.contentBounds().centre())) {
        if (isWithin(*found, object)) family.push_back(found);
    }
    return family;
}

}  // namespace

std::vector<Handle<Object>> objectsAt(Group& root, Vec2 point) {
    std::vector<Handle<Object>> found;
    collect(root, point, found);
    return found;
}

// Goes from the top down: a part of the object decides for true, a foreign listener for false, and
// a foreign object that hears neither event is passed over.
bool wouldTakeTap(Group& root, Object& object) {
    for (const auto& found : objectsAt(root, object.contentBounds().centre())) {
        if (isWithin(*found, object)) return true;
        const Dispatcher& listeners = found->listeners();
        if (listeners.hears(events::tap.name) || listeners.hears(events::touch.name)) return false;
    }
    return false;
}

void TouchRouter::touch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        // A second began without an end in between first closes the old gesture, so its listeners
        // still hear ended.
        lift();
        gesture_ = Gesture{.start = touch.position};
    }
    if (!gesture_) return;
    gesture_->last = touch.position;
    // Once false it stays false: a finger that moves by (6, 8) is exactly 10 away and may still
    // tap, but after (6, 9) it is dragging even if it comes back.
    gesture_->isTap &= (touch.position - gesture_->start).length() <= kTapReach;

    // Found before the release is handled, so that a tap never lands on what that brings up.
    const bool isTap = touch.phase == TouchPhase::ended && gesture_->isTap;
    if (isTap) settling_.watch();
    const auto tapped = isTap ? objectsAt(root_, gesture_->start) : std::vector<Handle<Object>>();

    route(touch);
    offer(tapped, events::tap, touch);
    if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled) forget();
}

void TouchRouter::turnWheel(const WheelTurn& turn) {
    for (const auto& object : objectsAt(root_, turn.position)) {
        if (object->listeners().send(events::wheel, turn)) return;
    }
}

void TouchRouter::touchAside(Object& object, TouchPhase phase, bool isTap) {
    const Touch touch{phase, object.contentBounds().centre()};
    auto family = familyAt(root_, object);
    // A button that has gone from under the key still hears it let go.
    if (family.empty()) family.push_back(object.handle());
    const auto offerTo = [&](Event<Touch> event) {
        for (const auto& member : family) {
            if (event.name == events::tap.name && !settling_.isSettled(*member)) return;
            if (member->listeners().send(event, touch)) return;
        }
    };
    // A listener may call setFocus() while it handles this touch. The finger's own focus is put
    // back at the end, so that its gesture goes on undisturbed.
    const auto focus = focus_;
    offerTo(events::touch);
    if (isTap) {
        settling_.watch();
        offerTo(events::tap);
    }
    focus_ = focus;
}

void TouchRouter::lift() {
    if (!gesture_) return;
    // Cleared before the ended touch is sent, or a short press would count as a tap.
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
        // A listener has called forget(), so the rest count as consumed and the stage's dispatcher
        // hears nothing either.
        if (!gesture_) return true;
        // An object that has not settled uses up the tap, so that it does not fall through to what
        // lies beneath.
        if (event.name == events::tap.name && !settling_.isSettled(*object)) return true;
        if (object->listeners().send(event, touch)) return true;
    }
    return false;
}

bool TouchRouter::isSettledAt(Vec2 point) {
    settling_.watch();
    const auto objects = objectsAt(root_, point);
    return std::all_of(objects.begin(), objects.end(), [this](const Handle<Object>& object) {
        return settling_.isSettled(*object);
    });
}

}  // namespace engine
