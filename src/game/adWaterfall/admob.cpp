/*
 * Serves interstitials and banners through one network. After initialize() the network's init
 * event leads to loadAhead(), which loads each kind that has an id, and from then on handle()
 * turns events into shows and answers. An interstitial request and a banner request wait
 * separately, in the base class's flag and in bannerPending_.
 */
#include "game/adWaterfall/admob.hpp"

#include "game/data/service_events.hpp"

namespace game::adWaterfall {

void Admob::initialize(const std::string& INT_ID, const std::string& BANNER_ID) {
    INT_ID_ = INT_ID;
    BANNER_ID_ = BANNER_ID;
    app().noteAdsStarted();
    // One id has to stand for the app: the interstitial's if there is one, otherwise the banner's.
    if (hasInt() || hasBanner()) startNetwork("admob", hasInt() ? INT_ID : BANNER_ID);
}

void Admob::showInterstitial() {
    // Answered at once, since without this id network_ may be null and no load would ever settle
    // the request.
    if (!hasInt()) return send(events::adFailed);
    AdProvider::showInterstitial();
}

void Admob::showBannerAd(bool isBottom) {
    if (!hasBanner()) return;
    hideAd();
    bannerPending_ = isBottom ? BannerPosition::bottom : BannerPosition::top;
    if (network_->isLoaded(AdType::banner)) return showBannerIfPending();
    loadBanner();
}

void Admob::hideAd() {
    // Null when neither id was given; the waterfall calls this on every provider, with or without
    // adverts.
    if (network_) network_->hide();
}

// A banner's load, good or bad, says nothing about the interstitial that a request waits for.
void Admob::handle(const AdEvent& event) {
    const bool isBanner = event.type == AdType::banner;
    switch (event.phase) {
        case AdPhase::init: return loadAhead();
        case AdPhase::loaded: return isBanner ? showBannerIfPending() : showIfPending();
        case AdPhase::displayed: return;
        case AdPhase::closed:
            send(events::adShown);
            if (!isBanner) loadInterstitial();
            return;
        case AdPhase::failed:
            // A failure before init has ended leaves the request pending, so the load that
            // loadAhead() starts can still serve it. If that never comes, the waterfall's time
            // limit drops the request.
            if (initDone_ && !isBanner) failIfPending();
            return;
    }
}

void Admob::loadAhead() {
    // Set before the loads, so that a failure reported from inside load() already counts.
    initDone_ = true;
    if (hasBanner()) loadBanner();
    if (hasInt()) loadInterstitial();
}

void Admob::loadBanner() {
    network_->load(AdType::banner, {.adUnitId = BANNER_ID_});
}

void Admob::showBannerIfPending() {
    // Taking the position out empties it, so a later load of a banner that nobody asked for shows
    // nothing.
    if (const auto position = std::exchange(bannerPending_, {})) network_->showBanner(*position);
}

}  // namespace game::adWaterfall
