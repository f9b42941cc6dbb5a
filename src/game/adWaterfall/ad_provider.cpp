/*
 * Carries one interstitial request at a time to an advert network and turns the network's events
 * into an answer. showInterstitial() marks the request as pending, then shows a loaded advert or
 * starts a load. A subclass's handle() later settles the request through showIfPending() or
 * failIfPending(). startNetwork() has to come before any load or show, because these use network_
 * without a null check.
 */
#include "game/adWaterfall/ad_provider.hpp"

#include <fmt/core.h>

#include "game/data/service_events.hpp"

namespace game::adWaterfall {

// The base is built before title_, so title is still whole when the module's name is made from it.
AdProvider::AdProvider(App& app, std::string title)
    : Module(app, "adWaterfall." + title), title_(std::move(title)) {}

void AdProvider::showInterstitial() {
    // Set before the check for a loaded advert, because showIfPending() shows nothing without it.
    pending_ = true;
    if (network_->isLoaded(AdType::interstitial)) return showIfPending();
    loadInterstitial();
}

void AdProvider::startNetwork(std::string network, std::string appId) {
    network_ = app().device.networks.startAds(
        stage(), {.network = std::move(network),
                  .appId = std::move(appId),
                  .testMode = false,
                  .listener = [this](const AdEvent& event) { hear(event); }});
}

void AdProvider::loadInterstitial() {
    network_->load(AdType::interstitial, {.adUnitId = INT_ID_, .childSafe = true});
}

void AdProvider::showIfPending() {
    // The flag is cleared before the call, so an event that arrives during it finds no request,
    // and one request gives one show.
    if (std::exchange(pending_, false)) network_->showInterstitial();
}

void AdProvider::failIfPending() {
    if (std::exchange(pending_, false)) send(events::adFailed);
}

void AdProvider::hear(const AdEvent& event) {
    log().trace(
        fmt::format("Result of {} Call : {} ({})", title_, event.response, nameOf(event.phase)));
    // The flag is brought up to date before handle(), whose answer may reach code that asks
    // isShowingInterstitial().
    if (event.type == AdType::interstitial) {
        if (event.phase == AdPhase::displayed) isShowingInterstitial_ = true;
        if (event.phase == AdPhase::closed) isShowingInterstitial_ = false;
    }
    handle(event);
}

}  // namespace game::adWaterfall
