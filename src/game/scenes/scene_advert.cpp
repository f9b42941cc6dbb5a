/*
 * Asks for an interstitial and goes on when it closes, or at once in test mode, on a simulator or
 * without started ads.
 */
#include "game/scenes/scene_advert.hpp"

#include "game/data/service_events.hpp"

namespace game {

void SceneAdvert::enter() {
    listen(events::closedInterstitial, &SceneAdvert::goOn);
    send(events::showInterstitial);
    if (app().settings._testMode || app().device.info.isSimulator || !app().adsStarted()) goOn();
}

void SceneAdvert::goOn() {
    const std::string nextScene = params_["nextScene"];
    app().changeScene(nextScene, {.params = params_});
}

}  // namespace game
