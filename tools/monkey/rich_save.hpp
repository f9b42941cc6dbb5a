// A game that has been played for months.
#pragma once

#include "player/player.hpp"

namespace monkey {

/// Starts with a full purse, stocked bars, a planted greenhouse and part of everything bought.
void startRich(player::Player& player, engine::Random& dice);

}  // namespace monkey
