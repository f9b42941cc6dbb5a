/*
 * Hands mail to the opener and photographs to the album. An attachment that cannot be located
 * becomes an empty path, and a picture that yields no JPEG returns false without reaching the
 * album.
 */
#include "desktop/sdl/desktop_services.hpp"

namespace desktop {

bool DesktopServices::composeMail(const engine::Mail& mail) {
    return opener_.composeMail(
        mail, files_.locate(engine::Folder::documents, mail.attachment).value_or(""));
}

bool DesktopServices::saveToAlbum(const engine::Frame& picture) {
    const auto jpeg = photograph(picture);
    return jpeg && album_.add(*jpeg);
}

}  // namespace desktop
