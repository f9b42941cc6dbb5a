// Adverts and analytics from Chartboost. The game does not start it: the waterfall answers the same
// requests. It sends `closedInterstitial` when an advert is over, or cannot be had.
#pragma once

#include <memory>

#include "engine/device/networks.hpp"
#include "game/utility/module.hpp"

namespace game {

class ChartboostSystem : public Module {
public:
    explicit ChartboostSystem(App& app) : Module(app, "chartboostSystem") {}

    /// With `analyticsOnly`, advert requests are left to others.
    void initialize(bool analyticsOnly = false);

private:
    void hear(SessionAdNetwork::Notice notice, std::string_view response);

    std::unique_ptr<SessionAdNetwork> network_;
};

}  // namespace game
