/*
 * Photographs an advert card reached by going right twice, then closes it and asks by event for a
 * banner at the bottom.
 */
#include "game/data/service_events.hpp"
#include "tour/stops.hpp"

namespace tour {

void visitAdverts(Tour& tour) {
    Player& player = tour.newPlayer();
    player.settings.WATERFALL_ORDER = {{"admob", "interstitial-id", "banner-id"}};
    player.start();
    player.wait(1s);
    player.tapAndWait("button_right");
    player.tapAndWait("button_right");
    tour.shoot("advert_card");

    player.tapAndWait("close_advert");
    player.send(events::showBannerAd, {.isBottom = true});
    tour.shoot("advert_banner");
}

}  // namespace tour
