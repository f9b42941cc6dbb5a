#include "desktop/sdl/desktop_services.hpp"

#include "platform/render/picture_file.hpp"

namespace desktop {
namespace {

// Pixels to a content unit, whatever the window's size: about as fine as the art is drawn.
constexpr double kPhotoScale = 2.5;

}  // namespace

void DesktopServices::composeMail(const engine::Mail& mail) {
    opener_.composeMail(mail,
                        files_.locate(engine::Folder::documents, mail.attachment).value_or(""));
}

bool DesktopServices::saveToAlbum(const engine::Frame& picture) {
    const auto jpeg = photograph(picture);
    return jpeg && album_.add(*jpeg);
}

bool DesktopServices::savePicture(const engine::Frame& picture, std::string_view name) {
    const auto jpeg = photograph(picture);
    return jpeg && files_.write(name, *jpeg);
}

std::optional<std::string> DesktopServices::photograph(const engine::Frame& picture) {
    const platform::PixelSize size{static_cast<int>(picture.size.width * kPhotoScale),
                                   static_cast<int>(picture.size.height * kPhotoScale)};
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return platform::encodePicture(renderer_.capture(picture, size), platform::PictureFormat::jpeg);
}

}  // namespace desktop
