#include "desktop/sdl/desktop_services.hpp"

#include "platform/render/photograph.hpp"

namespace desktop {

bool DesktopServices::composeMail(const engine::Mail& mail) {
    return opener_.composeMail(
        mail, files_.locate(engine::Folder::documents, mail.attachment).value_or(""));
}

bool DesktopServices::saveToAlbum(const engine::Frame& picture) {
    const auto jpeg = platform::photograph(renderer_, picture);
    return jpeg && album_.add(*jpeg);
}

bool DesktopServices::savePicture(const engine::Frame& picture, std::string_view name) {
    const auto jpeg = platform::photograph(renderer_, picture);
    return jpeg && files_.write(name, *jpeg);
}

}  // namespace desktop
