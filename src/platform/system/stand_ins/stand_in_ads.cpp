/*
 * Acts out two advert networks on the local stage and answers through the listeners in their
 * setups. In the first, a load finishes on a timeline and marks its type in a set, and showing
 * clears the mark. The session network keeps no such marks and puts its setup's questions before
 * each card instead.
 */
#include "platform/system/stand_ins/stand_in_ads.hpp"

#include "engine/native/advert_views.hpp"

namespace platform {

using namespace engine;

namespace {

constexpr Duration kLoadTime = 200ms;
constexpr char kServed[] = "local stand-in";
constexpr char kNoId[] = "no id in the settings";

}  // namespace

StandInAds::StandInAds(Stage& stage, AdSetup setup)
    : stage_(stage), setup_(std::move(setup)), timeline_(stage.scheduler) {
    // Goes through the timeline with no delay, rather than calling the listener straight from the
    // constructor.
    timeline_.after({}, [this] { report(AdPhase::init, AdType::interstitial); });
}

void StandInAds::load(AdType type, const AdRequest&) {
    // A failure is reported before load returns, a success only 200 ms later.
    if (failsWithoutId(type)) return;
    timeline_.after(kLoadTime, [this, type] {
        loaded_.insert(type);
        report(AdPhase::loaded, type);
    });
}

void StandInAds::showInterstitial() {
    if (failsWithoutId(AdType::interstitial)) return;
    // Showing uses up the load, so isLoaded turns false until another load finishes.
    loaded_.erase(AdType::interstitial);
    card_ = newAdvertCard(stage_, [this] { close(card_, AdType::interstitial); });
    report(AdPhase::displayed, AdType::interstitial);
}

void StandInAds::showBanner(BannerPosition position) {
    if (failsWithoutId(AdType::banner)) return;
    loaded_.erase(AdType::banner);
    banner_ = newAdvertBanner(stage_, position);
    report(AdPhase::displayed, AdType::banner);
}

void StandInAds::hide() {
    close(card_, AdType::interstitial);
    close(banner_, AdType::banner);
}

bool StandInAds::failsWithoutId(AdType type) {
    if (!setup_.appId.empty()) return false;
    report(AdPhase::failed, type);
    return true;
}

void StandInAds::close(Handle<Group> view, AdType type) {
    // An empty view reports nothing, so hide can pass both views without knowing which are up.
    if (!view) return;
    view.remove();
    report(AdPhase::closed, type);
}

void StandInAds::report(AdPhase phase, AdType type) {
    setup_.listener({phase, type, phase == AdPhase::failed ? kNoId : kServed});
}

void StandInSessionAds::startSession() {
    stage_.device.log.trace("Advert stand-in: session started");
}

void StandInSessionAds::showInterstitial() {
    if (!setup_.should(Question::requestInterstitial)) return;
    // Checked between the two questions: without an id the display question is never asked. A no
    // to either question ends the call without a notice.
    if (setup_.appId.empty()) return setup_.listener(Notice::interstitialFailed, kNoId);
    if (!setup_.should(Question::displayInterstitial)) return;
    card_ = newAdvertCard(stage_, [this] {
        card_.remove();
        setup_.listener(Notice::interstitialClosed, kServed);
    });
}

void StandInSessionAds::track(const AnalyticsEvent& event) {
    stage_.device.log.trace("Advert stand-in: " + event.eventType + " is not sent anywhere");
}

}  // namespace platform
