/*
 * Fits the content by the smaller of the two side ratios, rounds to whole units and derives the
 * transform from the rounded area.
 */
#include "platform/sdl/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

SDL_Rect letterbox(engine::Size content, PixelSize window) {
    const double scale = std::min(window.width / content.width, window.height / content.height);
    // At least 1 even in a window without height, so that the transform can still be inverted.
    const int width = std::max(1, static_cast<int>(std::lround(content.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(content.height * scale)));
    // Content of 300 by 200 in a window of 100 by 100 gives 100 by 67 at (0, 16).
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

engine::Transform contentToWindow(engine::Size content, PixelSize window) {
    const SDL_Rect area = letterbox(content, window);
    return engine::Transform::placing({1. * area.x, 1. * area.y}, 0,
                                      {area.w / content.width, area.h / content.height});
}

}  // namespace platform
