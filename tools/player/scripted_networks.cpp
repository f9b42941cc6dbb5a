/*
 * Makes networks that write their calls, in order, into one list shared by all of them. What comes
 * back differs: adverts and logins stay silent until `report` or `answerLogin` speaks for them,
 * while the game network answers within the call. Each network refers back to the
 * `ScriptedNetworks` that made it, which must therefore outlive it.
 */
#include "player/scripted_networks.hpp"

#include <fmt/format.h>

#include <set>
#include <utility>

namespace player {

using namespace engine;

class ScriptedNetworks::Ads : public AdNetwork {
public:
    Ads(ScriptedNetworks& script, AdSetup setup) : script_(script), setup_(std::move(setup)) {
        // Makes the network known to `report`. A later one of the same name takes its place.
        script_.ads_[setup_.network] = this;
        note("start " + setup_.appId);
    }
    ~Ads() override {
        // Searches by pointer, not by name: if a newer network has taken over the name, its entry
        // must stay.
        std::erase_if(script_.ads_, [this](const auto& entry) { return entry.second == this; });
    }

    void load(AdType, const AdRequest& request) override {
        // Only notes the request. An advert counts as loaded once `report` says so.
        note("load " + request.adUnitId + (request.childSafe ? " child-safe" : ""));
    }
    bool isLoaded(AdType type) const override { return loaded_.contains(type); }
    void showInterstitial() override {
        // Showing uses the advert up, so `isLoaded` is false until another is reported.
        loaded_.erase(AdType::interstitial);
        note("show interstitial");
    }
    void showBanner(BannerPosition position) override {
        loaded_.erase(AdType::banner);
        note(position == BannerPosition::top ? "show top banner" : "show bottom banner");
    }
    void hide() override { note("hide"); }

    void report(AdPhase phase, AdType type) {
        // Comes before the listener, so that a listener which asks `isLoaded` or shows the advert
        // straight away finds it there.
        if (phase == AdPhase::loaded) loaded_.insert(type);
        setup_.listener({phase, type});
    }

private:
    void note(const std::string& call) { script_.calls_.push_back(setup_.network + " " + call); }

    ScriptedNetworks& script_;
    AdSetup setup_;
    std::set<AdType> loaded_;
};

class ScriptedNetworks::Social : public SocialNetwork {
public:
    explicit Social(ScriptedNetworks& script) : script_(script) {}
    // Drops a login still waiting, so that its listener is not kept beyond the network.
    ~Social() override { script_.login_ = {}; }

    void publishInstall() override { script_.calls_.emplace_back("install"); }
    void login(const std::vector<std::string>& permissions, LoginListener listener) override {
        script_.calls_.push_back(fmt::format("login {}", fmt::join(permissions, " ")));
        // Kept for `answerLogin`; a second login replaces the first one's listener.
        script_.login_ = std::move(listener);
    }
    void showFeedDialog(const FeedPost& post) override {
        script_.calls_.push_back("post " + post.description + " " + post.link);
    }

private:
    ScriptedNetworks& script_;
};

/// Everything succeeds at once.
class ScriptedNetworks::Games : public GameNetwork {
public:
    explicit Games(ScriptedNetworks& script) : script_(script) {}

    void showLeaderboards(std::string_view, Outcome outcome) override {
        script_.calls_.emplace_back("leaderboards");
        // Runs before this method returns, so the caller must be ready for the answer when it
        // calls.
        outcome(true);
    }
    void showAchievements() override { script_.calls_.emplace_back("achievements"); }
    void setHighScore(std::string_view, int score, Outcome outcome) override {
        script_.calls_.push_back(fmt::format("high score {}", score));
        outcome(true);
    }

private:
    ScriptedNetworks& script_;
};

std::unique_ptr<AdNetwork> ScriptedNetworks::startAds(Stage& stage, AdSetup setup) {
    if (isScripted) return std::make_unique<Ads>(*this, std::move(setup));
    // The qualified name picks the base class's version; a plain call would come back here without
    // end.
    return platform::StandInNetworks::startAds(stage, std::move(setup));
}

std::unique_ptr<SocialNetwork> ScriptedNetworks::startSocial(std::string_view appId) {
    return isScripted ? std::make_unique<Social>(*this)
                      : platform::StandInNetworks::startSocial(appId);
}

std::unique_ptr<GameNetwork> ScriptedNetworks::startGames() {
    return isScripted ? std::make_unique<Games>(*this) : platform::StandInNetworks::startGames();
}

void ScriptedNetworks::report(const std::string& network, AdPhase phase, AdType type) {
    // Throws `std::out_of_range` if no scripted network of that name is alive.
    ads_.at(network)->report(phase, type);
}

void ScriptedNetworks::answerLogin(LoginPhase phase) {
    // The listener is taken out before it is called, so one that logs in again leaves its new
    // listener in place.
    std::exchange(login_, {})(phase);
}

std::vector<std::string> ScriptedNetworks::takeCalls() {
    // Hands over the list and leaves an empty one, so each call is returned once.
    return std::exchange(calls_, {});
}

}  // namespace player
