/*
 * Connects a session-based advert network to the game's events: requests and analytics go in, and
 * closedInterstitial comes out. initialize() creates the network, starts a session and then
 * registers the listeners, which use network_ without a null check.
 */
#include "game/chartboost/chartboost_system.hpp"

#include "game/data/service_events.hpp"

namespace game {

void ChartboostSystem::initialize(bool analyticsOnly) {
    // Every question that the network puts to `should` is answered with yes, so nothing is held
    // back here.
    network_ = app().device.networks.startSessionAds(
        stage(), {.appId = app().settings.CHARTBOOST_APP_ID,
                  .appSignature = app().settings.CHARTBOOST_APP_SIGNATURE,
                  .appVersion = "1.0",
                  .should = [](SessionAdNetwork::Question) { return true; },
                  .listener = std::bind_front(&ChartboostSystem::hear, this)});
    network_->startSession();
    app().noteAdsStarted();

    // With analyticsOnly this listener is left out, while analytics and new sessions still work.
    if (!analyticsOnly) listen(events::showInterstitial, [this] { network_->showInterstitial(); });
    listen(events::trackAnalyticsEvent,
           [this](const AnalyticsEvent& event) { network_->track(event); });
    listen(events::startChartboostSession, [this] { network_->startSession(); });
}

void ChartboostSystem::hear(SessionAdNetwork::Notice notice, std::string_view response) {
    log().trace("Chartboost: " + std::string(response));
    // Notices of the kind `other` are logged but not passed on, since a listener would take them
    // for the end of an advert.
    if (notice != SessionAdNetwork::Notice::other) send(events::closedInterstitial);
}

}  // namespace game
