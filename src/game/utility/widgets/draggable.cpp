/*
 * Lets the player drag objects in two ways. A Draggable is picked up, follows the finger and has
 * its pose restored on release; a spawner makes a fresh clone at the finger, which carry moves and
 * then removes. Both report began_drag, check_collision and stop_drag, but a clone's events carry
 * no touch.
 */
#include "game/utility/widgets/draggable.hpp"

#include "game/data/events.hpp"
#include "game/data/sounds.hpp"
#include "game/utility/factory.hpp"

namespace game {
namespace {

/// The picture stands where its fractions put it, the hitbox where its content units do, and the
/// group's origin is the middle of the two.
Handle<HitboxObject> newPictureWithHitbox(Factory& factory, const LayoutRecord& picture,
                                          const LayoutRecord& hitbox, Group& parent) {
    const auto object = parent.add<HitboxObject>();
    object->name = picture.name;
    object->image = factory.createNewImage(picture, picture.filename, *object);
    object->hitbox =
        factory.newUnseenRect(*object, {hitbox.width, hitbox.height}, {hitbox.xPos, hitbox.yPos});
    // Centring shifts the children and the move undoes it: with the middle at {30, -10} they go by
    // {-30, 10} and the group by {30, -10}, so they stay where they were.
    const Vec2 middle = object->localBounds().centre();
    object->centreChildren();
    object->moveTo(middle);
    return object;
}

void spawnClone(Factory& factory, const LayoutRecord& record, Vec2 point) {
    Stage& stage = factory.stage;
    const auto clone =
        newPictureWithHitbox(factory, record.clone.front(), record.hitbox.front(), stage.root());
    const auto announce = [&stage, clone](Event<Drag> event) {
        return [&stage, clone, event](const Touch&) { stage.events.send(event, {clone}); };
    };
    carry(stage, clone, point, {announce(events::check_collision), announce(events::stop_drag)});
    stage.events.send(events::began_drag, {clone});
}

}  // namespace

void carry(Stage& stage, const Handle<Object>& object, Vec2 start, DragHandlers handlers) {
    object->moveTo(start);
    stage.setFocus(object);
    object->onTouch([object, handlers = std::move(handlers)](const Touch& touch) {
        if (touch.phase == TouchPhase::moved) {
            object->moveTo(touch.position);
            if (handlers.onMove) handlers.onMove(touch);
            return true;
        }
        // Unlike onMove, onDrop must be set. It runs before the removal, so it can still use the
        // object; a touch that stops in another way removes the object without a drop.
        if (touch.phase == TouchPhase::ended) handlers.onDrop(touch);
        object.remove();
        return true;
    });
}

Draggable::Draggable(Factory& factory, const LayoutRecord& record)
    : Image(record.filename, {record.width, record.height}), stage_(factory.stage) {
    stage_.checkPicture(record.filename);
    moveTo(factory.screen.at(record.xPos, record.yPos));
    setScale(factory.screen.scale());
    rotation = record.rotation;
    onTouch([this](const Touch& touch) { return handleTouch(touch); });
}

void Draggable::takeFromFinger() {
    letGo();
    restorePose();
}

bool Draggable::handleTouch(const Touch& touch) {
    // Disabling in the middle of a drag gives up the focus at the next touch, with no stop_drag.
    if (disabled) {
        letGo();
        return false;
    }
    // Moving by the difference keeps the grip: from {100, 200} to {110, 195} the picture shifts by
    // {10, -5}, wherever it was held.
    const Vec2 movement = touch.position - std::exchange(lastPoint_, touch.position);
    if (touch.phase == TouchPhase::began) {
        pickUp();
    } else if (isFocus_ && touch.phase == TouchPhase::moved) {
        moveBy(movement);
        stage_.events.send(events::check_collision, {handle(), touch});
    } else if (isFocus_) {
        // The pose is restored first, so at stop_drag the touch tells where the drop was, not the
        // object.
        takeFromFinger();
        stage_.events.send(events::stop_drag, {handle(), touch});
    }
    return true;
}

void Draggable::pickUp() {
    if (name == "button_sponge") stage_.events.send(sounds::sponge_pickup_sound);
    if (name == "button_dryer") stage_.events.send(sounds::dryer_pickup_sound);
    stage_.setFocus(handle());
    isFocus_ = true;
    stage_.events.send(events::began_drag, {handle()});
}

void Draggable::letGo() {
    // A second call does nothing, so it cannot take the focus from whatever holds it by then.
    if (std::exchange(isFocus_, false)) stage_.setFocus({});
}

Handle<HitboxObject> newHitboxObject(Factory& factory, const LayoutRecord& record, Group& parent) {
    const auto object = newPictureWithHitbox(factory, record, record.hitbox.front(), parent);
    object->hitbox->alpha = 0.4;
    object->hitbox->isVisible = false;
    return object;
}

Handle<Group> newSpawner(Factory& factory, const LayoutRecord& record, Group& parent) {
    const auto spawner = parent.add();
    factory.createNewImage(record, record.filename, *spawner)->name = record.name;
    // The record is copied because the handler outlives this call, and it needs at least one clone
    // and one hitbox. The factory is held by reference and must outlive the spawner.
    spawner->onTouch([&factory, record](const Touch& touch) {
        if (touch.phase == TouchPhase::began) spawnClone(factory, record, touch.position);
    });
    return spawner;
}

}  // namespace game
