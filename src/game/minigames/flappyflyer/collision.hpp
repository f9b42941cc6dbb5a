// Flappy Flyer's collision pass. It reports what the bird touches; the game decides what follows.
#pragma once

#include <vector>

#include "game/minigames/flappyflyer/obstacles.hpp"
#include "game/minigames/flappyflyer/player.hpp"

namespace game {

/// Tests the pipes, the coins and then the pickup. A score box or a coin that is hit is removed.
void updateCollision(Dispatcher& dispatcher, const HoppingBird& player,
                     const FlappyObstacles& obstacles, std::vector<Handle<Object>>& coins,
                     const Handle<Object>& pickup);

}  // namespace game
