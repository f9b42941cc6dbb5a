/*
 * Opens goods by level, adding missing ownership records and never locking or buying any.
 */
#include "game/data/records.hpp"

namespace game {

void unlockUpToLevel(OwnershipTable& owned, const PriceTable& prices, int level) {
    for (const auto& [key, terms] : prices) {
        if (terms.unlockLevel <= level) owned[key].unlocked = true;
    }
}

}  // namespace game
