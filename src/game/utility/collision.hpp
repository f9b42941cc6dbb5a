// The game's one overlap test.
#pragma once

#include "engine/display/object.hpp"
#include "game/data/vocabulary.hpp"

namespace game {

/// Compares the two boxes on the screen. Boxes that only touch collide; an object that is absent or
/// removed collides with nothing.
inline bool isColliding(const Handle<Object>& a, const Handle<Object>& b) {
    return a && b && a->contentBounds().touches(b->contentBounds());
}

}  // namespace game
