/*
 * Ties the network's events to the base class's request: init starts the first load, a load shows
 * the advert if a request waits, and a failure answers one that waits.
 */
#include "game/adWaterfall/applovin.hpp"

#include "game/data/service_events.hpp"

namespace game::adWaterfall {

void Applovin::initialize(const std::string& INT_ID, const std::string&) {
    INT_ID_ = INT_ID;
    startNetwork("applovin", INT_ID);
}

void Applovin::handle(const AdEvent& event) {
    switch (event.phase) {
        case AdPhase::init: return loadInterstitial();
        case AdPhase::loaded: return showIfPending();
        // The request was cleared when the advert was shown, so this load is kept for the next
        // request. It starts before the answer goes out, because listeners may act on adShown at
        // once.
        case AdPhase::displayed: loadInterstitial(); return send(events::adShown);
        case AdPhase::failed: return failIfPending();
        case AdPhase::closed: return;
    }
}

}  // namespace game::adWaterfall
