// How much of each pixel a shape covers: letters before they have a colour.
#pragma once

#include <SDL_surface.h>

#include "engine/core/color.hpp"
#include "platform/render/pixels.hpp"

namespace platform {

class Coverage {
public:
    explicit Coverage(PixelSize size);

    PixelSize size() const { return size_; }

    /// Adds the alpha of an ARGB surface whose top left corner lies at `corner`.
    void add(const SDL_Surface& shape, SDL_Point corner);
    /// The shape grown all round. Unlike a font's own stroke, it leaves no specks in narrow gaps.
    Coverage spread(int radius) const;
    /// Paints the shape over a picture of the same size.
    void paint(Pixels& picture, engine::Color color) const;

private:
    void add(const Coverage& other, int right, int down);

    PixelSize size_;
    std::vector<std::uint8_t> values_;
};

}  // namespace platform
