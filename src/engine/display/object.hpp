// The common part of everything in the display tree: its place, its looks and its own listeners.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/time.hpp"
#include "engine/display/frame.hpp"
#include "engine/display/handle.hpp"
#include "engine/events/dispatcher.hpp"
#include "engine/input/touch.hpp"

namespace engine {

class Group;

/// An object at this opacity takes input but is not drawn.
inline constexpr double kUnseenAlpha = 0.01;

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::string name;

    // In the parent's units.
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;

    double alpha = 1;
    bool isVisible = true;
    /// When false, touches pass through this object and everything in it.
    bool takesInput = true;
    /// For buttons: takes no tap until its place on the screen has stood still for a moment, so
    /// that the second half of a double tap cannot land on what the first half brought up or on a
    /// panel that is still sliding in. Such a tap goes nowhere.
    bool waitsToSettle = false;

    // What `rememberPose` saw.
    double originalX = 0;
    double originalY = 0;
    double originalXScale = 1;
    double originalYScale = 1;
    double originalRotation = 0;

    Vec2 position() const { return {x, y}; }
    void moveTo(Vec2 point);
    void moveBy(Vec2 offset) { moveTo(position() + offset); }
    void setScale(Vec2 scale);
    void rememberPose();
    void restorePose();

    /// The box in the object's own units, before its scale and rotation.
    virtual Box localBounds() const = 0;
    /// The box on the screen, in content units.
    Box contentBounds() const;
    Transform localTransform() const;
    Transform contentTransform() const;
    /// The object and all its ancestors are visible and not fully transparent.
    bool isShowing() const;

    Handle<Object> handle() { return Handle<Object>(shared_from_this()); }
    Handle<Group> parent() const;
    /// Raises the object above its siblings.
    void toFront();

    /// Ends the object and all that hangs on it: children, listeners, tweens, touch focus and
    /// physics body. Safe at any moment, and more than once.
    void remove();
    bool isRemoved() const { return removed_; }

    /// The function takes the `Touch` or nothing, and returns true to consume it.
    template <class Function>
    ListenerId onTap(Function function) {
        return listen(events::tap.name, makeListener<Touch>(std::move(function)));
    }
    template <class Function>
    ListenerId onTouch(Function function) {
        return listen(events::touch.name, makeListener<Touch>(std::move(function)));
    }
    /// Lets no touch, tap or turn of the wheel through to what lies beneath.
    void swallowInput();

    ListenerId listen(std::string_view event, ListenerRef listener);
    Dispatcher& listeners() { return listeners_; }

    /// What to draw in `localBounds`, if anything.
    virtual std::optional<Look> look() const { return std::nullopt; }
    virtual Group* asGroup() { return nullptr; }

protected:
    /// Marks the object and its descendants as removed. What an object holds for as long as it is
    /// on the stage, it lets go of here: handles may keep it alive for a while longer.
    virtual void end();

private:
    friend class Group;
    friend class SettleWatch;

    /// Where the settle watch last saw a button that waits to settle.
    struct Sighting {
        Vec2 place;
        /// The settle watch's time since which it has stood there.
        Duration since{};
        unsigned long watch = 0;
    };

    Group* parent_ = nullptr;
    Dispatcher listeners_;
    bool removed_ = false;
    std::optional<Sighting> sighting_;
};

}  // namespace engine
