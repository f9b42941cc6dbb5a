#include "platform/system/stand_ins/stand_in_networks.hpp"

#include "platform/system/stand_ins/stand_in_ads.hpp"

namespace platform {

using namespace engine;

namespace {

class NoSocialNetwork : public SocialNetwork {
public:
    explicit NoSocialNetwork(Log& log) : log_(log) {}

    void publishInstall() override { refuse("install report"); }
    void login(const std::vector<std::string>&, LoginListener listener) override {
        // The listener hears of the failure during the call itself, so the caller must be ready
        // for it before login returns.
        refuse("login");
        listener(LoginPhase::loginFailed);
    }
    void showFeedDialog(const FeedPost&) override { refuse("feed dialog"); }

private:
    void refuse(const std::string& call) { log_.trace("Social network unavailable: " + call); }

    Log& log_;
};

class NoGameNetwork : public GameNetwork {
public:
    explicit NoGameNetwork(Log& log) : log_(log) {}

    void showLeaderboards(std::string_view, Outcome outcome) override {
        refuse("leaderboards");
        outcome(false);
    }
    void showAchievements() override { refuse("achievements"); }
    // The score is dropped: it is neither kept nor written to the log.
    void setHighScore(std::string_view, int, Outcome outcome) override {
        refuse("high score");
        outcome(false);
    }

private:
    void refuse(const std::string& call) { log_.trace("Game network unavailable: " + call); }

    Log& log_;
};

}  // namespace

std::unique_ptr<AdNetwork> StandInNetworks::startAds(Stage& stage, AdSetup setup) {
    return std::make_unique<StandInAds>(stage, std::move(setup));
}

std::unique_ptr<SessionAdNetwork> StandInNetworks::startSessionAds(Stage& stage,
                                                                   SessionAdNetwork::Setup setup) {
    return std::make_unique<StandInSessionAds>(stage, std::move(setup));
}

// The id is ignored, so login fails with or without one.
std::unique_ptr<SocialNetwork> StandInNetworks::startSocial(std::string_view) {
    return std::make_unique<NoSocialNetwork>(log_);
}

std::unique_ptr<GameNetwork> StandInNetworks::startGames() {
    return std::make_unique<NoGameNetwork>(log_);
}

}  // namespace platform
