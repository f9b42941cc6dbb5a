// The bands beside the content area where the window's shape differs from the content's. Each
// carries on the colours along the content's edge next to it, blurred and washed paler, so that
// the scene seems to go on softly past its edges instead of ending at a wall of black.
#pragma once

#include <map>
#include <utility>

#include "platform/sdl/handles.hpp"
#include "platform/sdl/pixel_size.hpp"

namespace platform {

class Bands {
public:
    explicit Bands(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Fills the renderer's target, a window of that size, around `area`, where `content` shows.
    void draw(SDL_Texture& content, const SDL_Rect& area, PixelSize window);

private:
    /// The part of the texture, shrunk by halves down to about that size, on a texture of this
    /// object's.
    SDL_Texture& shrink(SDL_Texture& texture, SDL_Rect part, PixelSize least);
    SDL_Texture& target(PixelSize size);

    SDL_Renderer& renderer_;
    /// Reused from frame to frame, as the window's size seldom changes.
    std::map<std::pair<int, int>, Texture> targets_;
};

}  // namespace platform
