// One advert network, as the waterfall sees it. A provider keeps an interstitial loaded ahead of
// time, and answers each request with one `adShown` or `adFailed`.
#pragma once

#include <memory>
#include <string>

#include "engine/device/networks.hpp"
#include "game/utility/module.hpp"

namespace game::adWaterfall {

class AdProvider : public Module {
public:
    virtual ~AdProvider() = default;

    virtual void initialize(const std::string& INT_ID, const std::string& BANNER_ID) = 0;
    /// Now, or as soon as one has loaded. The answer may come from inside the call.
    virtual void showInterstitial();
    virtual void showBannerAd(bool /*isBottom*/) {}
    virtual void hideAd() {}
    void loadIntAd() {}
    void stopAds() {}

    bool hasInt() const { return !INT_ID_.empty(); }
    virtual bool hasBanner() const { return false; }
    bool isShowingInterstitial() const { return isShowingInterstitial_; }
    /// Drops the request that is waiting, unanswered, so that a late load shows nothing.
    void giveUp() { pending_ = false; }

protected:
    /// `title` is the network's name on the console.
    AdProvider(App& app, std::string title);

    void startNetwork(std::string network, std::string appId);
    virtual void handle(const AdEvent& event) = 0;

    void loadInterstitial();
    void showIfPending();
    void failIfPending();

    std::string INT_ID_;
    /// Null until it is started.
    std::unique_ptr<AdNetwork> network_;

private:
    void hear(const AdEvent& event);

    std::string title_;
    /// A request waits for an interstitial to load.
    bool pending_ = false;
    bool isShowingInterstitial_ = false;
};

}  // namespace game::adWaterfall
