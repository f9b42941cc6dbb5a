// The small blue pet that shows an accessory on its wardrobe button.
#pragma once

#include "game/data/vocabulary.hpp"
#include "game/data/wardrobe_catalogue.hpp"

namespace game {

class Factory;

/// Draws it about the origin of `button`.
void addMiniature(Factory& factory, Group& button, const WardrobeItem& item);

}  // namespace game
