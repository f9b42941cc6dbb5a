// The host of every minigame. It keeps the high scores, and tells the pet when a game is left.
#pragma once

#include <memory>
#include <string>

#include "game/minigames/minigame_memory.hpp"
#include "game/minigames/minigame_module.hpp"

namespace game {

class SceneGameplay : public Scene, public Module {
public:
    /// The parameter "game" is the title of the game to play.
    SceneGameplay(App& app, Handle<Group> view, const SceneParams& params, MinigameMemory& memory);

    void enter() override;
    void exit() override;

private:
    void keepBest(const FinalScore& result);

    std::string gameTitle_;
    /// Empty when the title is not known.
    std::unique_ptr<MinigameModule> game_;
};

}  // namespace game
