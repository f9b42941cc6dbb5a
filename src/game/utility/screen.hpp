// The content area, and the 768 x 1136 reference canvas that is stretched over it.
#pragma once

#include "engine/core/geometry.hpp"
#include "game/data/vocabulary.hpp"

namespace game {

inline constexpr Size kReferenceCanvas{768, 1136};

struct Screen {
    explicit Screen(Size contentArea)
        : W(contentArea.width),
          H(contentArea.height),
          sx(W / kReferenceCanvas.width),
          sy(H / kReferenceCanvas.height) {}

    /// A point, or an offset, given in fractions of the width and height.
    Vec2 at(double across, double down) const { return {across * W, down * H}; }
    /// A size given in fractions of the width and height.
    Size part(double across, double down) const { return {across * W, down * H}; }
    /// A point, or an offset, given in reference pixels.
    Vec2 fromCanvas(Vec2 pixels) const { return {pixels.x * sx, pixels.y * sy}; }
    Vec2 centre() const { return at(0.5, 0.5); }
    Vec2 scale() const { return {sx, sy}; }

    // In content units.
    double W;
    double H;
    // Content units for each reference pixel.
    double sx;
    double sy;
};

}  // namespace game
