// What each food, drink, potion and crop does to the pet.
#pragma once

#include "game/data/records.hpp"

namespace game {

enum class ItemAction { none, cure, allinone, levelup, grow };

struct ItemEffect {
    int food = 0;
    /// The change of health.
    int heart = 0;
    int energy = 0;
    ItemAction misc = ItemAction::none;
};

/// By item key, such as "button_apple".
const NameMap<ItemEffect>& itemEffects();

}  // namespace game
