// Advert networks. Each may answer later or from inside a call, though not while it is being
// started. Destroying one takes down what it shows and ends its answers.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class AdType { interstitial, banner };
enum class AdPhase { init, loaded, displayed, closed, failed };
enum class BannerPosition { top, bottom };

constexpr std::string_view nameOf(AdPhase phase) {
    constexpr std::string_view kNames[] = {"init", "loaded", "displayed", "closed", "failed"};
    return kNames[static_cast<int>(phase)];
}

struct AdEvent {
    AdPhase phase = AdPhase::init;
    AdType type = AdType::interstitial;
    /// For the console. It never holds an id.
    std::string response;
};

struct AdSetup {
    /// "applovin", "admob" or "iads".
    std::string network;
    std::string appId;
    bool testMode = false;
    std::function<void(const AdEvent&)> listener;
};

struct AdRequest {
    std::string adUnitId;
    bool childSafe = false;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void load(AdType type, const AdRequest& request) = 0;
    virtual bool isLoaded(AdType type) const = 0;
    /// What has not been loaded ahead of time is fetched now.
    virtual void showInterstitial() = 0;
    virtual void showBanner(BannerPosition position) = 0;
    virtual void hide() = 0;
};

struct AnalyticsEvent {
    std::string eventType;
    double value = 0;
    std::string meta;
};

/// A network that counts the player's visits, and asks the game before each step that it takes.
class SessionAdNetwork {
public:
    enum class Question {
        requestInterstitial,
        requestInterstitialsInFirstSession,
        displayInterstitial,
        requestMoreApps,
        displayMoreApps,
        displayLoadingViewForMoreApps,
    };
    enum class Notice { interstitialFailed, interstitialDismissed, interstitialClosed, other };

    struct Setup {
        std::string appId;
        std::string appSignature;
        std::string appVersion;
        std::function<bool(Question)> should;
        std::function<void(Notice, std::string_view response)> listener;
    };

    virtual ~SessionAdNetwork() = default;

    virtual void startSession() = 0;
    virtual void showInterstitial() = 0;
    virtual void track(const AnalyticsEvent& event) = 0;
};

}  // namespace engine
