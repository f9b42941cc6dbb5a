// Accessories and costumes are drawn on the pet. The game moves and scales their pictures by its
// catalogue's numbers; baking them the other way round puts them back where they were drawn.
#pragma once

#include "bake/bitmap.hpp"
#include "bake/picture.hpp"

namespace bake {

/// Maps the pet's own frame to the picture's pixels.
Canvas wornCanvas(const Picture& picture);

/// Throws, telling how much of the pet's frame there is room for, when `drawn` reaches an edge.
void requireUnclipped(const engine::Box& drawn, const Canvas& canvas);

}  // namespace bake
