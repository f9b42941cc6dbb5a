// Timed work, written from top to bottom:
//
//     timeline.play(Sequence()
//                       .tween(seed, {.alpha = 1, .time = 300ms})
//                       .wait(100ms)
//                       .then([this] { enableCan(); }));
#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/display/object.hpp"

namespace engine {

using Callback = std::function<void()>;

/// Where an object's properties go, at a steady pace. Absent ones are left alone.
struct Tween {
    std::optional<double> x, y, xScale, yScale, rotation, alpha;
    Duration time{};
};

/// A list of steps. It ends early when the object that it tweens or is tied to is removed.
class Sequence {
public:
    Sequence& then(Callback action);
    Sequence& wait(Duration time);
    /// The time is asked for whenever the step is reached.
    Sequence& wait(std::function<Duration()> time);
    /// The next step follows when the tween has arrived.
    Sequence& tween(Handle<Object> target, const Tween& goal);
    /// The goal is asked for whenever the step is reached.
    Sequence& tweenWith(Handle<Object> target, std::function<Tween()> goal);
    Sequence& remove(Handle<Object> object);
    /// Starts over after the last step, until it is cancelled.
    Sequence& repeat();
    Sequence& tiedTo(Handle<Object> object);

private:
    friend class Run;

    struct Timed {
        /// Empty for a plain wait.
        Handle<Object> target;
        std::function<Tween()> goal;
    };

    std::vector<std::variant<Callback, Timed>> steps_;
    Handle<Object> owner_;
    bool repeats_ = false;
};

}  // namespace engine
