// The bands beside the content area where the window's shape differs from the content's. Each
// carries on the colours along the content's edge next to it, blurred and washed paler, so that
// the scene seems to go on softly past its edges instead of ending at a wall of black.
#pragma once

#include <array>
#include <map>
#include <tuple>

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
    /// object's for that band.
    SDL_Texture& shrink(SDL_Texture& texture, SDL_Rect part, PixelSize least, int band);
    SDL_Texture& target(int band, PixelSize size);

    SDL_Renderer& renderer_;
    /// By band and size, reused from frame to frame, as the window's size seldom changes.
    std::map<std::tuple<int, int, int>, Texture> targets_;
    /// Each band's colours as last taken from the content's edge, which they follow a few frames
    /// behind: shrinking costs a browser without a graphics processor dearly at every frame.
    std::array<SDL_Texture*, 4> colours_{};
    SDL_Rect area_{};
    int framesSinceTaken_ = 0;
};

}  // namespace platform
