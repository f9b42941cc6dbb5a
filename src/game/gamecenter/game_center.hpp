// The game network's leaderboards, achievements and high score. The game does not start it.
#pragma once

#include <memory>

#include "engine/device/networks.hpp"
#include "game/data/service_events.hpp"
#include "game/utility/module.hpp"

namespace game {

class GameCenter : public Module {
public:
    explicit GameCenter(App& app) : Module(app, "gamecenter") {}

    /// Only the first call does anything.
    void initialize();

private:
    void openGameCenter();
    void submitScore(const NetworkScore& result);

    std::unique_ptr<GameNetwork> network_;
};

}  // namespace game
