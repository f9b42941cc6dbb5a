// Links, mail and photos in a browser, handed to page/sharing.js: photos and mail go to the
// phone's share sheet where it has one, else a photo downloads and a mail opens as a mail link;
// links open in a new tab.
#pragma once

#include "platform/render/photograph.hpp"

namespace web {

class PageServices : public platform::PhotoServices {
public:
    PageServices(platform::Renderer& renderer, engine::Files& files, engine::Clock& clock,
                 engine::Log& log)
        : PhotoServices(renderer, files), files_(files), clock_(clock), log_(log) {}

    void openUrl(std::string_view url) override;
    /// True once the page has the mail; a share sheet or the mail link takes it from there.
    bool composeMail(const engine::Mail& mail) override;
    /// True once the page has the photo; the player may still close the share sheet.
    bool saveToAlbum(const engine::Frame& picture) override;

private:
    engine::Files& files_;
    engine::Clock& clock_;
    engine::Log& log_;
};

}  // namespace web
