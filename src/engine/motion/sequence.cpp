/*
 * Builds the list of steps that a Run later plays. There are just two kinds, callbacks and timed
 * steps; a wait is a timed step without a target.
 */
#include "engine/motion/sequence.hpp"

namespace engine {

Sequence& Sequence::then(Callback action) {
    // An empty callback adds no step, which is why Timeline::to() can pass on a missing
    // onComplete.
    if (action) steps_.emplace_back(std::move(action));
    return *this;
}

Sequence& Sequence::wait(Duration time) {
    return tween({}, {.time = time});
}

Sequence& Sequence::wait(std::function<Duration()> time) {
    // The function is stored rather than called here, so a repeating sequence gets a fresh time on
    // each round.
    return tweenWith({}, [time = std::move(time)] { return Tween{.time = time()}; });
}

Sequence& Sequence::tween(Handle<Object> target, const Tween& goal) {
    return tweenWith(std::move(target), [goal] { return goal; });
}

Sequence& Sequence::tweenWith(Handle<Object> target, std::function<Tween()> goal) {
    steps_.emplace_back(Timed{std::move(target), std::move(goal)});
    return *this;
}

Sequence& Sequence::remove(Handle<Object> object) {
    return then([object = std::move(object)] { object.remove(); });
}

Sequence& Sequence::repeat() {
    repeats_ = true;
    return *this;
}

Sequence& Sequence::tiedTo(Handle<Object> object) {
    owner_ = std::move(object);
    return *this;
}

}  // namespace engine
