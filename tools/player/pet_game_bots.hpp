// Scripted players of the game room's five games. They only touch, and only go by what they see.
#pragma once

#include <string_view>

#include "player/player.hpp"

namespace player {

/// From any room to a game's instructions. `button` is its name in the game room's picker.
void openPetGame(Player& player, std::string_view button);
/// Presses Play, and waits until the instructions have faded.
void beginPetGame(Player& player);
bool isPetGameOver(Player& player);

/// Turns cards until that many pairs lie open, never forgetting a face.
void findPairs(Player& player, int pairs = 8);
/// For that long, or until the end, taps all but the bad birds at a child's pace.
void whackBirds(Player& player, Duration time = 10min);

// These take off, and let go once the bird has passed that many obstacles or has crashed. They
// return how many it passed.
int flyPastPoles(Player& player, int poles);
int flyThroughGaps(Player& player, int gaps);

}  // namespace player
