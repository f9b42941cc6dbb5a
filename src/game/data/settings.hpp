// Links and service ids, which differ from one release to the next. All ship empty.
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
};

}  // namespace game
