// The whole game. Making one starts it; a port then drives its stage.
#pragma once

#include <memory>

#include "engine/stage.hpp"
#include "game/data/settings.hpp"

namespace game {

class App;

class Game {
public:
    Game(engine::Device& device, Settings settings);
    ~Game();

    engine::Stage& stage();
    /// For tests and tools.
    App& app() { return *app_; }

private:
    class Main;

    std::unique_ptr<App> app_;
    std::unique_ptr<Main> main_;
};

}  // namespace game
