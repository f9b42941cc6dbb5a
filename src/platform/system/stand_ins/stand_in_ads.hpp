// Advert networks that reach nobody. With an id they go through the phases of a real one and show a
// plain card; without, everything asked of them fails.
#pragma once

#include <set>

#include "engine/device/ad_networks.hpp"
#include "engine/stage.hpp"

namespace platform {

class StandInAds : public engine::AdNetwork {
public:
    StandInAds(engine::Stage& stage, engine::AdSetup setup);

    void load(engine::AdType type, const engine::AdRequest& request) override;
    bool isLoaded(engine::AdType type) const override { return loaded_.contains(type); }
    void showInterstitial() override;
    void showBanner(engine::BannerPosition position) override;
    void hide() override;

private:
    bool failsWithoutId(engine::AdType type);
    void close(engine::Handle<engine::Group> view, engine::AdType type);
    void report(engine::AdPhase phase, engine::AdType type);

    engine::Stage& stage_;
    engine::AdSetup setup_;
    engine::Timeline timeline_;
    std::set<engine::AdType> loaded_;
    engine::Owned<engine::Group> card_;
    engine::Owned<engine::Group> banner_;
};

class StandInSessionAds : public engine::SessionAdNetwork {
public:
    StandInSessionAds(engine::Stage& stage, Setup setup)
        : stage_(stage), setup_(std::move(setup)) {}

    void startSession() override;
    void showInterstitial() override;
    void track(const engine::AnalyticsEvent& event) override;

private:
    engine::Stage& stage_;
    Setup setup_;
    engine::Owned<engine::Group> card_;
};

}  // namespace platform
