// Links, mail and photos in a browser. Photos are saved into the documents; the page's own ways to
// share, mail and open links are not reached yet, so those requests are logged and go no further.
#pragma once

#include "platform/render/renderer.hpp"

namespace web {

class PageServices : public engine::NativeServices {
public:
    PageServices(platform::Renderer& renderer, engine::Files& files, engine::Log& log)
        : renderer_(renderer), files_(files), log_(log) {}

    void openUrl(std::string_view url) override;
    void composeMail(const engine::Mail& mail) override;
    bool saveToAlbum(const engine::Frame& picture) override;
    bool savePicture(const engine::Frame& picture, std::string_view name) override;

private:
    platform::Renderer& renderer_;
    engine::Files& files_;
    engine::Log& log_;
};

/// Keeps no reminders, as the page shows no notifications.
class PageNotifier : public engine::Notifier {
public:
    explicit PageNotifier(engine::Log& log) : log_(log) {}

    void handOver(const std::vector<engine::Notification>& notifications) override;

private:
    engine::Log& log_;
};

}  // namespace web
