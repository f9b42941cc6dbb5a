// Starts a minigame from the game room or the mall, unless the pet is too tired to play.
#pragma once

#include <string_view>

#include "game/utility/module.hpp"

namespace game {

class GameLauncher : public Module {
public:
    explicit GameLauncher(App& app) : Module(app, "game_launcher") {}

    /// Called on entering the room; the answer holds for the whole visit.
    void readEnergy();
    void launch(std::string_view title);

private:
    int energy_ = 0;
};

}  // namespace game
