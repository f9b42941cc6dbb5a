// The outside services of the desktop and the browser. Nothing here touches the network: adverts
// are local cards, and the social and game networks log each call and report that they are
// unavailable.
#pragma once

#include "engine/device/log.hpp"
#include "engine/device/networks.hpp"

namespace platform {

class StandInNetworks : public engine::Networks {
public:
    explicit StandInNetworks(engine::Log& log) : log_(log) {}

    std::unique_ptr<engine::AdNetwork> startAds(engine::Stage& stage,
                                                engine::AdSetup setup) override;
    std::unique_ptr<engine::SessionAdNetwork> startSessionAds(
        engine::Stage& stage, engine::SessionAdNetwork::Setup setup) override;
    std::unique_ptr<engine::SocialNetwork> startSocial(std::string_view appId) override;
    std::unique_ptr<engine::GameNetwork> startGames() override;

private:
    engine::Log& log_;
};

}  // namespace platform
