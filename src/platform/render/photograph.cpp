/*
 * Draws a frame at a fixed number of pixels to a unit and encodes it as a JPEG, which
 * `savePicture` writes out.
 */
#include "platform/render/photograph.hpp"

#include "platform/render/picture_file.hpp"

namespace platform {
namespace {

// Pixels to a content unit.
constexpr double kPhotoScale = 2.5;

}  // namespace

std::optional<std::string> photograph(Renderer& renderer, const engine::Frame& picture) {
    const PixelSize size{static_cast<int>(picture.size.width * kPhotoScale),
                         static_cast<int>(picture.size.height * kPhotoScale)};
    // Checked after the cut to whole pixels: a side under 0.4 units comes to 0 as well.
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return encodePicture(renderer.capture(picture, size), PictureFormat::jpeg);
}

bool PhotoServices::savePicture(const engine::Frame& picture, std::string_view name) {
    const auto jpeg = photograph(picture);
    return jpeg && files_.write(name, *jpeg);
}

}  // namespace platform
