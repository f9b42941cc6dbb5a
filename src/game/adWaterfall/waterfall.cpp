/*
 * Passes each interstitial request along a list of providers until one answers with adShown.
 * askNext() moves index_ on, starts a timer and asks that provider; adFailed or a timeout leads
 * through fallThrough() to the next. finish() puts index_ back to 0, so the next request starts
 * again with the first provider. busy_ is set while an answer is awaited, and requests that come
 * meanwhile are dropped.
 */
#include "game/adWaterfall/waterfall.hpp"

#include <algorithm>
#include <functional>

#include "game/adWaterfall/admob.hpp"
#include "game/adWaterfall/applovin.hpp"
#include "game/data/service_events.hpp"

namespace game::adWaterfall {
namespace {

// How long a provider may go without an advert on the screen before the next one is asked.
constexpr Duration kLongestSilence = 10s;

std::unique_ptr<AdProvider> makeProvider(App& app, std::string_view adType) {
    if (adType == "applovin") return std::make_unique<Applovin>(app);
    if (adType == "admob") return std::make_unique<Admob>(app);
    return nullptr;
}

}  // namespace

void Waterfall::initialize() {
    // The providers are added before the listeners, so the first request already finds the whole
    // list.
    for (const WaterfallEntry& entry : app().settings.WATERFALL_ORDER) addProvider(entry);

    Dispatcher& dispatcher = stage().events;
    dispatcher.listen(events::showInterstitial, [this] { askNext(); });
    dispatcher.listen(events::showBannerAd,
                      [this](const BannerRequest& request) { showBannerAd(request.isBottom); });
    dispatcher.listen(events::hideAd, [this] {
        for (const auto& provider : providers_) provider->hideAd();
    });
    dispatcher.listen(events::adShown, [this] { finish(); });
    dispatcher.listen(events::adFailed, [this] { fallThrough(); });
}

void Waterfall::addProvider(const WaterfallEntry& entry) {
    auto provider = makeProvider(app(), entry.adType);
    // An unknown type is logged and skipped; the other entries keep their order.
    if (!provider) return log().error("Unknown adType: " + entry.adType);
    provider->initialize(entry.INT_ID, entry.BANNER_ID);
    providers_.push_back(std::move(provider));
}

// The provider is called last, because its answer may bring us back here before it returns.
void Waterfall::askNext() {
    if (busy_) return;
    // With two providers, the step after the second makes index_ 3, which is past the end and
    // finishes the round. With none, the first step does so at once.
    if (++index_ > providers_.size()) return finish();
    busy_ = true;
    // The timer repeats because an advert may be on the screen at one tick and still need
    // watching. If it opens after 4 s and closes after 13 s, the tick at 10 s leaves it alone and
    // the answer at 13 s cancels the timer.
    timeline().every(kLongestSilence, [this] { timeOut(); });
    log().trace("SHOWING AD : " + std::to_string(index_));
    providers_[index_ - 1]->showInterstitial();
}

void Waterfall::fallThrough() {
    timeline().cancel();
    // Must be cleared before askNext(), which returns at once while busy_ is set.
    busy_ = false;
    askNext();
}

void Waterfall::finish() {
    timeline().cancel();
    busy_ = false;
    index_ = 0;
}

void Waterfall::timeOut() {
    // index_ is at least 1 here, because the timer starts after the step in askNext() and is
    // cancelled before finish() resets it.
    AdProvider& provider = *providers_[index_ - 1];
    if (provider.isShowingInterstitial()) return;
    // The request is dropped before the next provider is asked, so that a late load cannot show a
    // second advert on top.
    provider.giveUp();
    fallThrough();
}

void Waterfall::showBannerAd(bool isBottom) {
    // The first provider with a banner id gets the request; if its banner fails to load, no other
    // is tried.
    const auto provider =
        std::find_if(providers_.begin(), providers_.end(), std::mem_fn(&AdProvider::hasBanner));
    if (provider != providers_.end()) (*provider)->showBannerAd(isBottom);
}

}  // namespace game::adWaterfall
