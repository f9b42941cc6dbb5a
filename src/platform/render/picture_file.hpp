// Pictures to and from the bytes of their files. Any thread may call these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/pixels.hpp"
#include "platform/sdl/handles.hpp"

namespace platform {

/// SDL's name for the layout of a `Pixel`.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_BGRA32;

enum class PictureFormat { png, jpeg };

/// Empty when the bytes are no picture.
Pixels decodePicture(std::string_view bytes);
/// A copy of any surface's pixels, premultiplied.
Pixels pixelsOf(SDL_Surface& surface);
/// For opaque pictures. Nothing when it fails.
std::optional<std::string> encodePicture(const Pixels& pixels, PictureFormat format);

/// A surface that borrows the pixels.
Surface surfaceOver(const Pixels& pixels);

}  // namespace platform
