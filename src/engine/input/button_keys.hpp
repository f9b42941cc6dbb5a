// Keys that stand for on-screen buttons, for players at a keyboard. A key held down touches the
// topmost of its buttons that would take a tap, as a finger on it would, until it is let go.
#pragma once

#include <map>

#include "engine/input/touch_router.hpp"

namespace engine {

class ButtonKeys {
public:
    ButtonKeys(Group& root, TouchRouter& router) : root_(root), router_(router) {}

    /// Nothing happens when none of the buttons would take a tap, or the key is already down.
    void press(const KeyPress& key);
    /// The button hears the touch end, and is tapped if it may be and still would take a tap.
    void release(int code, bool mayTap = true);
    /// Every held button hears its touch end, as no tap.
    void lift();

private:
    /// The topmost showing object that bears one of the names and would take a tap.
    Handle<Object> find(std::span<const std::string_view> names);

    Group& root_;
    TouchRouter& router_;
    /// By the port's number for the key.
    std::map<int, Handle<Object>> held_;
};

}  // namespace engine
