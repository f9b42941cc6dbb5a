/*
 * Lets keys press named buttons: `press` finds a button and begins a touch on it, `release` ends
 * that touch and `lift` cancels all of them. In between, `held_` ties each key code to its button,
 * so a release reaches the button that was pressed.
 */
#include "engine/input/button_keys.hpp"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

bool takesPart(const Object& object) {
    return object.isVisible && object.takesInput && object.alpha > 0;
}

/// From the top down, as taps are offered.
Handle<Object> topmost(const Group& group, const std::function<bool(Object&)>& matches) {
    const auto& children = group.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!takesPart(**child)) continue;
        // What lies inside a group is tried before the group itself, and a group that takes no
        // part hides its whole subtree.
        if (const Group* inner = (*child)->asGroup()) {
            if (auto found = topmost(*inner, matches)) return found;
        }
        if (matches(**child)) return *child;
    }
    return {};
}

}  // namespace

void ButtonKeys::press(const KeyPress& key) {
    if (held_.contains(key.code)) return;
    const auto button = find(key.buttons);
    if (!button) return;
    held_.emplace(key.code, button);
    router_.touchAside(*button, TouchPhase::began);
}

void ButtonKeys::release(int code, bool mayTap) {
    const auto held = held_.find(code);
    if (held == held_.end()) return;
    const auto button = held->second;
    // Forgotten even when the button has been removed meanwhile, or the key could not press again.
    held_.erase(held);
    if (!button) return;
    // The tree may have changed since the press, so the button is tested again.
    router_.touchAside(*button, TouchPhase::ended, mayTap && wouldTakeTap(root_, *button));
}

void ButtonKeys::lift() {
    for (const auto& [code, button] : std::exchange(held_, {})) {
        if (button) router_.touchAside(*button, TouchPhase::cancelled);
    }
}

Handle<Object> ButtonKeys::find(std::span<const std::string_view> names) {
    if (names.empty()) return {};
    return topmost(root_, [&](Object& object) {
        return std::find(names.begin(), names.end(), object.name) != names.end() &&
               wouldTakeTap(root_, object);
    });
}

}  // namespace engine
