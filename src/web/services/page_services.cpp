#include "web/services/page_services.hpp"

#include <fmt/core.h>

#include "platform/render/photograph.hpp"

namespace web {

void PageServices::openUrl(std::string_view url) {
    if (!url.empty()) log_.trace("The page opens no links");
}

void PageServices::composeMail(const engine::Mail&) {
    log_.trace("The page composes no mail");
}

bool PageServices::saveToAlbum(const engine::Frame&) {
    log_.trace("The page has no photo album");
    return false;
}

bool PageServices::savePicture(const engine::Frame& picture, std::string_view name) {
    const auto jpeg = platform::photograph(renderer_, picture);
    return jpeg && files_.write(name, *jpeg);
}

void PageNotifier::handOver(const std::vector<engine::Notification>& notifications) {
    log_.trace(fmt::format("The page keeps none of {} reminders", notifications.size()));
}

}  // namespace web
