// The prices of potions, foods and seeds, and the terms on which locked ones open.
#pragma once

#include <string_view>

#include "game/data/records.hpp"

namespace game {

struct ShopUnlock {
    /// Whether the item is open in a new game.
    bool unlocked = true;
    int unlockPrice = 0;
    int unlockLevel = 1;
};

using ShopUnlockTable = NameMap<ShopUnlock>;

/// Coins for one unit, by shop key, such as "button_apple".
const NameMap<int>& shopPrices();

/// The terms of a room's shop. Only the kitchen, the mall and the garden have any.
const ShopUnlockTable& shopUnlockTable(std::string_view roomKey);

/// What a room's shop offers when it is first used.
ShopState firstShopState(std::string_view roomKey);

}  // namespace game
