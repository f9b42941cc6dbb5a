// Where the game's content sits in a window of another shape: as large as it fits, in the middle,
// with bands beside it. The renderer draws into this area and the input reads touches through it.
#pragma once

#include <SDL_rect.h>

#include "engine/core/geometry.hpp"
#include "platform/sdl/pixel_size.hpp"

namespace platform {

/// The largest area of the content's shape that fits in the middle of the window, in the units
/// that the window's size is given in.
SDL_Rect letterbox(engine::Size content, PixelSize window);

/// From content units to the window's, through the letterbox.
engine::Transform contentToWindow(engine::Size content, PixelSize window);

}  // namespace platform
