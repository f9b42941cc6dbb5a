// Takes one finger's touches to the display objects, and tells taps from drags.
#pragma once

#include <optional>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/input/settle_watch.hpp"

namespace engine {

/// The objects under a point that could take input, in the order in which they are offered it:
/// from the top down, and each group after its children.
std::vector<Handle<Object>> objectsAt(Group& root, Vec2 point);

/// A tap on the middle of the object would reach it, or something in it, before anything else
/// that listens for taps or touches: it shows, takes input, and nothing covers it there.
bool wouldTakeTap(Group& root, Object& object);

class TouchRouter {
public:
    static constexpr Duration kSettleTime = SettleWatch::kSettleTime;

    /// `settling` also watches `root`.
    TouchRouter(Group& root, Dispatcher& unconsumed, SettleWatch& settling)
        : root_(root), unconsumed_(unconsumed), settling_(settling) {}

    void touch(const Touch& touch);
    void turnWheel(const WheelTurn& turn);
    /// Offers a touch, and then a tap when asked, to the object alone, as a finger on its middle
    /// would, and so no tap until it has settled. The finger's own touch and focus stay as they
    /// are: for a key that stands for a button.
    void touchAside(Object& object, TouchPhase phase, bool isTap = false);

    /// The rest of the current touch goes to this object alone. An empty handle lets go.
    void setFocus(Handle<Object> object) { focus_ = std::move(object); }
    /// Ends the current touch where it is, as no tap.
    void lift();
    /// Ignores the rest of the current touch, telling nobody.
    void forget();

    /// No button under the point is still waiting to settle.
    bool isSettledAt(Vec2 point);

private:
    struct Gesture {
        Vec2 start;
        Vec2 last;
        bool isTap = true;
    };

    void route(const Touch& touch);
    bool offer(const std::vector<Handle<Object>>& objects, Event<Touch> event, const Touch& touch);

    Group& root_;
    Dispatcher& unconsumed_;
    SettleWatch& settling_;
    std::optional<Gesture> gesture_;
    Handle<Object> focus_;
};

}  // namespace engine
