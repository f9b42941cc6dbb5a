// Pictures in main memory, and what is done to them before they become textures.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sdl/pixel_size.hpp"

namespace platform {

/// The colours are premultiplied by the alpha, so filtering leaves no dark fringes.
struct Pixel {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

class Pixels {
public:
    Pixels() = default;
    /// All clear.
    explicit Pixels(PixelSize size);

    PixelSize size() const { return size_; }
    SDL_Rect bounds() const { return {0, 0, size_.width, size_.height}; }
    bool isEmpty() const { return pixels_.empty(); }
    int pitch() const { return size_.width * static_cast<int>(sizeof(Pixel)); }
    std::span<Pixel> all() { return pixels_; }
    std::span<const Pixel> all() const { return pixels_; }
    std::span<Pixel> row(int y) { return all().subspan(y * size_.width, size_.width); }
    std::span<const Pixel> row(int y) const { return all().subspan(y * size_.width, size_.width); }

    bool isOpaque() const;
    /// The smallest area outside which everything is clear.
    SDL_Rect drawnArea() const;
    /// `area` must lie within the picture.
    Pixels cut(const SDL_Rect& area) const;
    /// Filtered, so that shrinking by any factor leaves edges smooth and sharp.
    Pixels resized(PixelSize size) const;
    /// Lays `above` over this picture with its top left corner at `corner`; what falls outside is
    /// cut off.
    void cover(const Pixels& above, SDL_Point corner);

    bool operator==(const Pixels&) const = default;

private:
    PixelSize size_;
    std::vector<Pixel> pixels_;
};

/// A channel's value times a weight from 0 to 255.
constexpr std::uint8_t weighted(int value, int weight) {
    return static_cast<std::uint8_t>((value * weight + 127) / 255);
}

}  // namespace platform
