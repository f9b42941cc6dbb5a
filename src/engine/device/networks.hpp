// The outside services. Whoever starts one owns it, and hears nothing from it once it is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/ad_networks.hpp"

namespace engine {

class Stage;

enum class LoginPhase { login, loginFailed, loginCancelled };

struct FeedPost {
    std::string description;
    std::string link;
};

class SocialNetwork {
public:
    using LoginListener = std::function<void(LoginPhase)>;

    virtual ~SocialNetwork() = default;

    virtual void publishInstall() = 0;
    virtual void login(const std::vector<std::string>& permissions, LoginListener listener) = 0;
    /// Lets the player post to their own wall.
    virtual void showFeedDialog(const FeedPost& post) = 0;
};

class GameNetwork {
public:
    /// Is told false when the network could not do what was asked.
    using Outcome = std::function<void(bool succeeded)>;

    virtual ~GameNetwork() = default;

    /// Has succeeded when the player closes the view.
    virtual void showLeaderboards(std::string_view category, Outcome outcome) = 0;
    virtual void showAchievements() = 0;
    virtual void setHighScore(std::string_view category, int score, Outcome outcome) = 0;
};

class Networks {
public:
    virtual ~Networks() = default;

    /// The adverts appear over the stage, which must outlive the network.
    virtual std::unique_ptr<AdNetwork> startAds(Stage& stage, AdSetup setup) = 0;
    virtual std::unique_ptr<SessionAdNetwork> startSessionAds(Stage& stage,
                                                              SessionAdNetwork::Setup setup) = 0;
    virtual std::unique_ptr<SocialNetwork> startSocial(std::string_view appId) = 0;
    virtual std::unique_ptr<GameNetwork> startGames() = 0;
};

}  // namespace engine
