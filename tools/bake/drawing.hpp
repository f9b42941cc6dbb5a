// Turns a source into one self-contained SVG: values filled in, included drawings inlined as
// vectors, colours swapped.
#pragma once

#include <string>

#include "bake/colours.hpp"
#include "bake/picture.hpp"
#include "engine/core/geometry.hpp"

namespace bake {

struct Drawing {
    /// Holds no file path, so it is the same in every checkout.
    std::string svg;
    engine::Box viewBox;
};

/// Throws on a missing or broken file, a missing value, or drawings that include each other.
Drawing compose(const Picture& picture, const Palettes& palettes);

}  // namespace bake
