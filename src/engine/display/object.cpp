/*
 * Sets an object's pose, finds its place on the screen by multiplying transforms up the chain of
 * parents, and takes it out of the tree. The parent is a raw pointer that the group sets and `end`
 * clears.
 */
#include "engine/display/object.hpp"

#include "engine/display/group.hpp"

namespace engine {

void Object::moveTo(Vec2 point) {
    x = point.x;
    y = point.y;
}

void Object::setScale(Vec2 scale) {
    xScale = scale.x;
    yScale = scale.y;
}

void Object::rememberPose() {
    originalX = x;
    originalY = y;
    originalXScale = xScale;
    originalYScale = yScale;
    originalRotation = rotation;
}

void Object::restorePose() {
    moveTo({originalX, originalY});
    setScale({originalXScale, originalYScale});
    rotation = originalRotation;
}

Box Object::contentBounds() const {
    return contentTransform().boxAround(localBounds());
}

Transform Object::localTransform() const {
    return Transform::placing(position(), rotation, {xScale, yScale});
}

Transform Object::contentTransform() const {
    return parent_ ? parent_->contentTransform() * localTransform() : localTransform();
}

bool Object::isShowing() const {
    // Any alpha above zero counts, even one at or below `kUnseenAlpha`, which `flatten` does not
    // draw.
    return !removed_ && isVisible && alpha > 0 && (!parent_ || parent_->isShowing());
}

Handle<Group> Object::parent() const {
    return parent_ ? parent_->handle().as<Group>() : Handle<Group>();
}

void Object::toFront() {
    // Inserting into the same parent takes the object out of the list and appends it, which puts
    // it on top.
    if (parent_) parent_->insert(handle());
}

void Object::remove() {
    if (removed_) return;
    // The group may hold the last handle, so this one keeps the object alive until `end` has run.
    const auto self = handle();
    if (parent_) parent_->detach(*this);
    end();
}

void Object::end() {
    removed_ = true;
    parent_ = nullptr;
    listeners_.clear();
}

void Object::swallowInput() {
    onTouch([] { return true; });
    onTap([] { return true; });
    listeners_.listen(events::wheel, [] { return true; });
}

ListenerId Object::listen(std::string_view event, ListenerRef listener) {
    // A removed object answers with id 0, which belongs to no listener, as `Dispatcher::add`
    // counts from 1.
    return removed_ ? ListenerId{} : listeners_.add(event, std::move(listener));
}

}  // namespace engine
