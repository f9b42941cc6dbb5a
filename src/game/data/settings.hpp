// Links, service ids and the adverts' manner, which differ from one release to the next. The links
// and ids all ship empty.
#pragma once

#include <string>
#include <vector>

namespace game {

struct WaterfallEntry {
    std::string adType;
    std::string INT_ID;
    std::string BANNER_ID;
};

struct Settings {
    std::string MORE_GAMES_LINK;
    /// Opened by the bedroom menu's share button.
    std::string DEMO_BUTTON_LINK;
    /// The game's own store page, named in mails and posts.
    std::string STORE_LINK;
    /// The advert networks, in the order in which they are asked.
    std::vector<WaterfallEntry> WATERFALL_ORDER{{.adType = "applovin"}, {.adType = "admob"}};

    // For the single-network modules, which the game does not start.
    std::string ADMOB_BANNER_ID;
    std::string CHARTBOOST_APP_ID;
    std::string CHARTBOOST_APP_SIGNATURE;
    std::string IADS_APP_ID;
    std::string FACEBOOK_APP_ID;

    /// Adverts never hold the game up: the advert scene goes on without waiting for its advert to
    /// be closed. A release whose networks show real adverts turns it off.
    bool _testMode = true;
};

}  // namespace game
