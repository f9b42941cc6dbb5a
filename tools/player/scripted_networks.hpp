// The outside services of a test. They are the desktop's stand-ins, unless a test takes them over:
// then they write down each call, and say only what the test makes them say.
#pragma once

#include <map>

#include "platform/system/stand_ins/stand_in_networks.hpp"

namespace player {

class ScriptedNetworks : public platform::StandInNetworks {
public:
    using platform::StandInNetworks::StandInNetworks;

    std::unique_ptr<engine::AdNetwork> startAds(engine::Stage& stage,
                                                engine::AdSetup setup) override;
    std::unique_ptr<engine::SocialNetwork> startSocial(std::string_view appId) override;
    std::unique_ptr<engine::GameNetwork> startGames() override;

    /// Speaks for the advert network of that name that was started last.
    void report(const std::string& network, engine::AdPhase phase,
                engine::AdType type = engine::AdType::interstitial);
    /// Ends the login that was asked for last.
    void answerLogin(engine::LoginPhase phase);
    /// The calls since it was last asked, such as "admob show interstitial".
    std::vector<std::string> takeCalls();

    /// Holds for the networks that are started from now on.
    bool isScripted = false;

private:
    class Ads;
    class Social;
    class Games;

    std::vector<std::string> calls_;
    std::map<std::string, Ads*> ads_;
    engine::SocialNetwork::LoginListener login_;
};

}  // namespace player
