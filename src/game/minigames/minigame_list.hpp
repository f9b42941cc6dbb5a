// Finds a minigame by its title.
#pragma once

#include <memory>
#include <string_view>

#include "game/minigames/minigame_memory.hpp"
#include "game/minigames/minigame_module.hpp"

namespace game {

/// Nothing for a title that is not known.
std::unique_ptr<MinigameModule> makeMinigame(std::string_view title, App& app,
                                             MinigameMemory& memory);

}  // namespace game
