/*
 * Takes a snapshot of the showing objects and finds points where a finger would reach them. The
 * constructor walks the stage once and fills two lists, of named objects and of listening ones,
 * which the lookups then search. Aiming asks the engine's hit test about the live stage, so a view
 * must be used before anything moves.
 */
#include "monkey/view.hpp"

#include <algorithm>
#include <ranges>

namespace monkey {
namespace {

/// Fractions of an object's box. Its middle may be covered while a corner is free.
constexpr Vec2 kAims[] = {{0.5, 0.5}, {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};

bool listens(Object& object) {
    return object.listeners().hears(events::tap.name) ||
           object.listeners().hears(events::touch.name);
}

}  // namespace

View::View(Player& player) : stage_(player.stage()), scene_(player.scene()) {
    collect(stage_.everything());
}

void View::collect(const Group& group) {
    for (const auto& child : group.children()) {
        // Skips the whole branch: what lies within a hidden or fully transparent group is not
        // showing either.
        if (!child->isVisible || child->alpha <= 0) continue;
        if (!child->name.empty()) named_.push_back(child);
        if (listens(*child)) controls_.push_back(child);
        if (const Group* inner = child->asGroup()) collect(*inner);
    }
}

const RoomInfo* View::room() const {
    const auto room = std::ranges::find(kRooms, scene_, &RoomInfo::scene);
    return room == kRooms.end() ? nullptr : &*room;
}

Handle<Object> View::find(std::string_view name) const {
    // collect() lists parents before children and siblings in drawing order, so the last match is
    // the topmost.
    for (const auto& object : named_ | std::views::reverse) {
        if (object->name == name) return object;
    }
    return {};
}

std::optional<Vec2> View::aimAt(const Handle<Object>& object) const {
    const Box screen{0, 0, stage_.size().width, stage_.size().height};
    const Box bounds = object->contentBounds();
    if (!bounds.touches(screen)) return {};
    // The aims are fractions of the part on the screen. A box from -100 to 100 is cut to 0 to 100,
    // and its middle aim is at 50, not on the edge at 0.
    const Box box = bounds.cutTo(screen);
    for (const Vec2 aim : kAims) {
        const Vec2 point{box.xMin + aim.x * box.width(), box.yMin + aim.y * box.height()};
        if (isOnTopAt(object, point)) return point;
    }
    return {};
}

std::optional<Vec2> View::aimAt(std::string_view name) const {
    for (const auto& object : named_ | std::views::reverse) {
        if (object->name != name) continue;
        if (const auto point = aimAt(object)) return point;
    }
    return {};
}

bool View::isOnTopAt(const Handle<Object>& object, Vec2 point) const {
    // Objects that do not listen are passed over, as they do not stop a touch. The first other
    // listener ends the search, even if it is a child of the object.
    for (const auto& hit : engine::objectsAt(stage_.everything(), point)) {
        if (hit == object) return true;
        if (listens(*hit)) return false;
    }
    return false;
}

}  // namespace monkey
