// Answers `showInterstitial` by asking the advert networks in the order of the settings, until one
// shows an advert or all have failed.
#pragma once

#include <memory>
#include <vector>

#include "game/adWaterfall/ad_provider.hpp"

namespace game::adWaterfall {

class Waterfall : public Module {
public:
    explicit Waterfall(App& app) : Module(app, "waterfall") {}

    /// Its listeners stay for the whole run, outside the registry.
    void initialize();

private:
    void addProvider(const WaterfallEntry& entry);
    void askNext();
    void fallThrough();
    void finish();
    void timeOut();
    void showBannerAd(bool isBottom);

    std::vector<std::unique_ptr<AdProvider>> providers_;
    /// The provider asked last, counted from 1; 0 when there is none.
    std::size_t index_ = 0;
    bool busy_ = false;
};

}  // namespace game::adWaterfall
