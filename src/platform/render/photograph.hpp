// A frame of the game as a photo for the player to keep.
#pragma once

#include <optional>
#include <string>

#include "platform/render/renderer.hpp"

namespace platform {

/// A JPEG file about as fine as the art, whatever the window's size. Nothing for an empty frame.
std::optional<std::string> photograph(Renderer& renderer, const engine::Frame& picture);

}  // namespace platform
