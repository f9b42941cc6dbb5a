/*
 * Keeps the list of children in step with each child's raw pointer to its parent, and measures the
 * box around them. Inserting detaches a child from its old parent first, and ending a group ends
 * its whole subtree.
 */
#include "engine/display/group.hpp"

#include <algorithm>

namespace engine {

Group::~Group() {
    removeChildren();
}

void Group::insert(const Handle<Object>& object) {
    if (!object) return;
    if (isRemoved()) return object.remove();
    Handle<Object> child = object;  // `object` may be an element of the list that is changed here
    // This also runs when the parent is this group, so a child inserted again moves to the top
    // instead of being listed twice.
    if (child->parent_) child->parent_->detach(*child);
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Group::removeChildren() {
    // The list is emptied before the first child ends, so a change to `children_` on the way
    // cannot upset the loop.
    for (const auto& child : std::exchange(children_, {})) child->end();
}

void Group::centreChildren() {
    const Vec2 centre = localBounds().centre();
    for (const auto& child : children_) child->moveBy(centre * -1);
}

void Group::forEachDescendant(const std::function<void(const Handle<Object>&)>& visit) const {
    for (const auto& child : children_) {
        visit(child);
        if (const Group* group = child->asGroup()) group->forEachDescendant(visit);
    }
}

Box Group::localBounds() const {
    return childBounds().value_or(Box{});
}

std::optional<Box> Group::childBounds() const {
    std::optional<Box> all;
    for (const auto& child : children_) {
        const Group* group = child->asGroup();
        // A nested group without children gives no box and is skipped; its zero `localBounds`
        // would stretch the result to its origin.
        const std::optional<Box> own = group ? group->childBounds() : child->localBounds();
        if (!own) continue;
        const Box placed = child->localTransform().boxAround(*own);
        all = all ? all->unitedWith(placed) : placed;
    }
    return all && clip ? all->cutTo(*clip) : all;
}

void Group::detach(const Object& child) {
    std::erase_if(children_, [&](const Handle<Object>& each) { return &*each == &child; });
}

void Group::end() {
    Object::end();
    removeChildren();
}

}  // namespace engine
