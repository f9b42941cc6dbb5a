/*
 * Starts a single advert network and passes the game's requests to show or hide adverts on to it,
 * logging each response.
 */
#include "game/iAds/iads.hpp"

#include "game/data/service_events.hpp"

namespace game {

void Iads::initialize() {
    const auto trace = [this](const AdEvent& event) {
        log().trace("Result of iAds Call : " + event.response);
    };
    network_ = app().device.networks.startAds(
        stage(), {.network = "iads", .appId = app().settings.IADS_APP_ID, .listener = trace});
    app().noteAdsStarted();

    // Registered only after network_ is set, since the handlers dereference it.
    listen(events::showInterstitial, [this] { network_->showInterstitial(); });
    listen(events::showBannerAd, [this] { network_->showBanner(BannerPosition::top); });
    listen(events::hideAd, [this] { network_->hide(); });
}

}  // namespace game
