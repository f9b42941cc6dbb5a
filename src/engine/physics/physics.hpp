// The one physics world. A body moves its display object, and follows it when the game moves it.
// Positions are the object's x and y; speeds are content units a second; gravity and impulses are
// in metres, kilograms and seconds.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/time.hpp"
#include "engine/display/object.hpp"

namespace engine {

inline constexpr double kPixelsPerMetre = 30;

struct Body {
    enum class Type { fixed, dynamic };

    Type type = Type::dynamic;
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    /// Reports contacts without pushing.
    bool isSensor = false;
    bool isUpright = false;
    /// A box centred on the object; when absent, the object's own box before scaling.
    std::optional<Size> shape;
};

struct Collision {
    Handle<Object> object1;
    Handle<Object> object2;
};

namespace events {

/// Two bodies began to touch. Sent between steps, so a listener may change anything.
inline constexpr Event<Collision> collision{"collision"};

}  // namespace events

class Physics {
public:
    explicit Physics(Dispatcher& dispatcher);
    ~Physics();

    void start() { isRunning_ = true; }
    /// Holds every body where it is, with the speed that it has.
    void pause() { isRunning_ = false; }
    /// Brings every body to rest. The bodies stay in the world.
    void stop();
    bool isRunning() const { return isRunning_; }

    void setGravity(Vec2 gravity);
    Vec2 gravity() const;

    /// Replaces the body that the object has. The body goes when the object is removed.
    void addBody(const Handle<Object>& object, const Body& body);
    void removeBody(const Handle<Object>& object);

    // An object without a body stands still, and ignores what is done to it.
    Vec2 velocity(const Handle<Object>& object) const;
    void setVelocity(const Handle<Object>& object, Vec2 velocity);
    void applyImpulse(const Handle<Object>& object, Vec2 impulse, Vec2 point);

    void step(Duration time);
    bool isMoving() const;
    std::size_t bodyCount() const;

private:
    struct World;

    Dispatcher& dispatcher_;
    std::unique_ptr<World> world_;
    bool isRunning_ = false;
};

}  // namespace engine
