// A drawing as triangles in the pixels of a canvas.
#pragma once

#include <vector>

#include "engine/display/frame.hpp"
#include "platform/render/sprite_cache.hpp"

namespace platform {

/// A box and the map from its units to pixels.
struct Placement {
    engine::Box box;
    engine::Transform toPixels;

    /// Pixels to a unit, along the box's own axes.
    engine::Vec2 scale() const;
    engine::Size pixelSize() const;
    /// True unless it is turned.
    bool isUpright() const;
};

struct Mesh {
    enum class Role { drawing, beginMask, endMask };

    static Mesh ofSprite(SharedSprite sprite, const Placement& placement, engine::Color tint,
                         double alpha);
    /// Its edges are smoothed, except those that can lie exactly between two pixels.
    static Mesh ofRect(const engine::RectLook& look, const Placement& placement, double alpha);

    void clipTo(const SDL_Rect& clip);
    bool operator==(const Mesh& other) const;

    Role role = Role::drawing;
    /// Null for plain colours.
    SharedSprite sprite;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    /// Nothing is drawn outside this.
    SDL_Rect bounds{};
    /// Nothing shows through within this.
    SDL_Rect cover{};
};

/// The pixels whose centres lie in the box.
SDL_Rect pixelsIn(const engine::Box& box);

}  // namespace platform
