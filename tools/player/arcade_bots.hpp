// Scripted players of the arcade. Each looks at the screen once a tick and has one finger.
#pragma once

#include "player/player.hpp"

namespace player {

/// Walks to the mall and taps a button of its arcade list; the game waits on its instructions.
void openArcadeGame(Player& player, std::string_view button);
/// Taps Play, and waits until the instructions have gone.
void pressArcadePlay(Player& player);
bool isArcadeGameOver(Player& player);
/// The number that the digit row "score" or "best" shows.
int readArcadeDigits(Player& player, std::string_view row);

// Each plays a running game until its end screen shows or the time is up, and lifts its finger.

/// Stays under the lowest enemy and shoots it.
void playAsteroids(Player& player, Duration limit);
/// Launches the ball, and keeps it up.
void playBreakout(Player& player, Duration limit);
/// Shoots at the lowest aliens, and steps out of the way of beams.
void playSpaceAliens(Player& player, Duration limit);

}  // namespace player
