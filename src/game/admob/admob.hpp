// Adverts from AdMob alone, at most one a minute. The game does not start it: next to the
// waterfall, each request would show two adverts.
#pragma once

#include <memory>

#include "engine/device/networks.hpp"
#include "game/utility/module.hpp"

namespace game {

class Admob : public Module {
public:
    explicit Admob(App& app) : Module(app, "admob") {}

    void initialize();

private:
    std::unique_ptr<AdNetwork> startService(const std::string& id);
    void showInterstitial();

    // Null without an id.
    std::unique_ptr<AdNetwork> interstitials_;
    std::unique_ptr<AdNetwork> banners_;
    Task coolDown_;
};

}  // namespace game
