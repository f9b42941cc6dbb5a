// The AppLovin provider. It has no banners, and answers as soon as its advert is on the screen.
#pragma once

#include "game/adWaterfall/ad_provider.hpp"

namespace game::adWaterfall {

class Applovin : public AdProvider {
public:
    explicit Applovin(App& app) : AdProvider(app, "Applovin") {}

    /// `INT_ID` is the network's SDK key.
    void initialize(const std::string& INT_ID, const std::string& BANNER_ID) override;

private:
    void handle(const AdEvent& event) override;
};

}  // namespace game::adWaterfall
