// The events of the advert, social and game networks. Those that the running game sends to them are
// in events.hpp.
#pragma once

#include "engine/device/ad_networks.hpp"
#include "game/data/events.hpp"

namespace game {

struct BannerRequest {
    bool isBottom = false;
};

struct NetworkScore {
    double score = 0;
};

namespace events {

inline constexpr Event<BannerRequest> showBannerAd{"showBannerAd"};
inline constexpr Event<> hideAd{"hideAd"};
inline constexpr Event<> adShown{"adShown"};
inline constexpr Event<> adFailed{"adFailed"};
inline constexpr Event<> closedInterstitial{"closedInterstitial"};
inline constexpr Event<AnalyticsEvent> trackAnalyticsEvent{"trackAnalyticsEvent"};

inline constexpr Event<> openGameCenter{"openGameCenter"};
inline constexpr Event<> openAchievements{"openAchievements"};
inline constexpr Event<NetworkScore> submitScore{"submitScore"};

}  // namespace events
}  // namespace game
