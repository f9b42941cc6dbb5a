// A frame of the game as a photo for the player to keep, and the native services that make them.
#pragma once

#include <optional>
#include <string>

#include "platform/render/renderer.hpp"

namespace platform {

/// A JPEG file about as fine as the art, whatever the window's size. Nothing for an empty frame.
std::optional<std::string> photograph(Renderer& renderer, const engine::Frame& picture);

/// What every port's native services share: a picture saved into the documents folder is made and
/// written the same way on each. The renderer and files outlive it.
class PhotoServices : public engine::NativeServices {
public:
    PhotoServices(Renderer& renderer, engine::Files& files) : renderer_(renderer), files_(files) {}

    bool savePicture(const engine::Frame& picture, std::string_view name) final;

protected:
    std::optional<std::string> photograph(const engine::Frame& picture) {
        return platform::photograph(renderer_, picture);
    }

private:
    Renderer& renderer_;
    engine::Files& files_;
};

}  // namespace platform
