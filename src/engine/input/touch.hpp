// What the player's finger and keyboard send.
#pragma once

#include "engine/core/geometry.hpp"
#include "engine/events/dispatcher.hpp"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::began;
    /// In content units.
    Vec2 position;
};

enum class Key { enter, escape, backspace, del, left, right, home, end };

namespace events {

/// Goes to the focused object, or else to the objects under the finger from the top down until one
/// consumes it. What nobody consumed goes to the stage's own dispatcher.
inline constexpr Event<Touch> touch{"touch"};
/// A touch that ended where it began. It travels like a touch, but ignores the focus.
inline constexpr Event<Touch> tap{"tap"};

}  // namespace events
}  // namespace engine
