// The AdMob provider. It answers when its advert is closed, and can show banners too.
#pragma once

#include <optional>

#include "game/adWaterfall/ad_provider.hpp"

namespace game::adWaterfall {

class Admob : public AdProvider {
public:
    explicit Admob(App& app) : AdProvider(app, "AdMob") {}

    /// With neither id, the network is not started.
    void initialize(const std::string& INT_ID, const std::string& BANNER_ID) override;
    void showInterstitial() override;
    void showBannerAd(bool isBottom) override;
    void hideAd() override;
    bool hasBanner() const override { return !BANNER_ID_.empty(); }

private:
    void handle(const AdEvent& event) override;
    void loadAhead();
    void loadBanner();
    void showBannerIfPending();

    std::string BANNER_ID_;
    bool initDone_ = false;
    /// Where the banner goes that is waiting for its load.
    std::optional<BannerPosition> bannerPending_;
};

}  // namespace game::adWaterfall
