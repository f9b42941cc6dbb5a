/*
 * Holds one byte of cover for each pixel, row after row without gaps, and joins shapes by keeping
 * the larger byte, so that overlaps do not add up. Shapes are gathered with `add`, may be grown by
 * `spread` into a new object of the same size, and take on a colour only in `paint`.
 */
#include "platform/render/coverage.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Coverage::Coverage(PixelSize size)
    : size_(size), values_(static_cast<std::size_t>(size.width) * size.height) {}

void Coverage::add(const SDL_Surface& shape, SDL_Point corner) {
    const SDL_Rect place{corner.x, corner.y, shape.w, shape.h};
    SDL_Rect area{0, 0, size_.width, size_.height};
    if (!SDL_IntersectRect(&place, &area, &area)) return;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* from = static_cast<const Uint32*>(shape.pixels) +
                           (y - place.y) * shape.pitch / 4 + (area.x - place.x);
        for (std::uint8_t& value : std::span(&values_[y * size_.width + area.x], area.w)) {
            value = std::max<std::uint8_t>(value, *from++ >> 24);
        }
    }
}

// Reads `other` by this object's width, so both must have the same size. A shift of -3 in a width
// of 10 copies 7 values, from column 3 on to column 0 on.
void Coverage::add(const Coverage& other, int right, int down) {
    const int length = size_.width - std::abs(right);
    if (length <= 0) return;
    for (int y = std::max(down, 0); y < size_.height + std::min(down, 0); ++y) {
        const auto* from = &other.values_[(y - down) * size_.width + std::max(-right, 0)];
        auto* to = &values_[y * size_.width + std::max(right, 0)];
        for (int x = 0; x < length; ++x) to[x] = std::max(to[x], from[x]);
    }
}

// A disc is a stack of lines that widen towards its middle.
Coverage Coverage::spread(int radius) const {
    Coverage result(size_);
    Coverage widened = *this;
    // `widened` is kept from line to line, as `reach` only grows on the way to the middle. For a
    // radius of 2 it is 1 at rise 2, then 2; without the extra 0.25 the top line would be a single
    // pixel.
    for (int rise = radius, reach = 0; rise >= 0; --rise) {
        while (std::hypot(reach + 1, rise) <= radius + 0.25) {
            ++reach;
            widened.add(*this, reach, 0);
            widened.add(*this, -reach, 0);
        }
        result.add(widened, 0, rise);
        result.add(widened, 0, -rise);
    }
    return result;
}

void Coverage::paint(Pixels& picture, engine::Color color) const {
    const std::uint8_t* value = values_.data();
    for (Pixel& pixel : picture.all()) {
        const int cover = *value++;
        if (cover == 0) continue;
        const auto over = [&](int below, int above) -> std::uint8_t {
            return weighted(above, cover) + weighted(below, 255 - cover);
        };
        pixel = {over(pixel.blue, color.blue), over(pixel.green, color.green),
                 over(pixel.red, color.red), over(pixel.alpha, 255)};
    }
}

}  // namespace platform
