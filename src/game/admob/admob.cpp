/*
 * Runs two separate network services, one for interstitials and one for banners, and connects them
 * to the advert events. Either pointer stays null when its id is empty, so the listeners test it
 * before use. Results are traced and nothing more: no answer is sent and no failed load is tried
 * again here.
 */
#include "game/admob/admob.hpp"

#include <algorithm>

#include "engine/core/lookup.hpp"
#include "game/data/service_events.hpp"

namespace game {
namespace {

constexpr Duration kCoolDown = 60s;

/// The same unit as the waterfall's.
std::string interstitialId(const Settings& settings) {
    // The first "admob" entry counts. Without one the id is empty, and startService() then starts
    // nothing.
    const auto entry = engine::findBy(settings.WATERFALL_ORDER, "admob", &WaterfallEntry::adType);
    return entry == settings.WATERFALL_ORDER.end() ? "" : entry->INT_ID;
}

}  // namespace

void Admob::initialize() {
    interstitials_ = startService(interstitialId(app().settings));
    banners_ = startService(app().settings.ADMOB_BANNER_ID);
    app().noteAdsStarted();

    listen(events::showInterstitial, &Admob::showInterstitial);
    // The request's own position is not read; the banner goes to the bottom.
    listen(events::showBannerAd, [this] {
        if (banners_) banners_->showBanner(BannerPosition::bottom);
    });
    listen(events::hideAd, [this] {
        if (interstitials_) interstitials_->hide();
    });
}

std::unique_ptr<AdNetwork> Admob::startService(const std::string& id) {
    if (id.empty()) return nullptr;
    const auto trace = [this](const AdEvent& event) {
        log().trace("Result of AdMob Call : " + event.response);
    };
    return app().device.networks.startAds(stage(),
                                          {.network = "admob", .appId = id, .listener = trace});
}

void Admob::showInterstitial() {
    // A request during the cool-down is dropped, not kept for later: after one at 0 s, another at
    // 59 s shows nothing.
    if (!interstitials_ || coolDown_) return;
    // The wait runs from the request, whether or not an advert then appears.
    coolDown_ = timeline().play(Sequence().wait(kCoolDown));
    interstitials_->showInterstitial();
}

}  // namespace game
