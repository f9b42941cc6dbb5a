// What the player's finger and keyboard send.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/geometry.hpp"
#include "engine/events/dispatcher.hpp"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::began;
    /// In content units.
    Vec2 position;
};

/// The keys that alerts and text fields answer.
enum class Key { enter, escape, backspace, del, left, right, home, end };

/// A key that went down, as the port reads it.
struct KeyPress {
    /// What an alert or a text field makes of it, if anything.
    std::optional<Key> key;
    /// The port's own number for the key, which its release repeats.
    int code = 0;
    /// The names of the on-screen buttons that the key stands for.
    std::span<const std::string_view> buttons;
};

/// The mouse wheel turned over a point, in content units.
struct WheelTurn {
    Vec2 position;
    /// In notches; positive turns go back toward the start of a list, up or to the left.
    double notches = 0;
};

namespace events {

/// Goes to the focused object, or else to the objects under the finger from the top down until one
/// consumes it. What nobody consumed goes to the stage's own dispatcher.
inline constexpr Event<Touch> touch{"touch"};
/// A touch that ended where it began. It travels like a touch, but ignores the focus.
inline constexpr Event<Touch> tap{"tap"};
/// Goes to the objects under the pointer from the top down until one consumes it.
inline constexpr Event<WheelTurn> wheel{"wheel"};

}  // namespace events
}  // namespace engine
