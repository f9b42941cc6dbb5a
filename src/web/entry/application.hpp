// The game on a page, started and ready for its first animation frame.
#pragma once

#include "game/main/game.hpp"
#include "web/entry/frame_loop.hpp"
#include "web/entry/scene_walk.hpp"
#include "web/services/page_machine.hpp"

namespace web {

class Application {
public:
    /// Throws when the game cannot start. The log outlives it.
    explicit Application(engine::Log& log);

    /// One of the page's animation frames.
    void turn() {
        loop_.turn();
        walk_.take();
    }
    /// The game's own work in the slowest frame since the last call.
    engine::Duration takeSlowestFrame() { return loop_.takeSlowestFrame(); }

private:
    game::Settings settings_;
    platform::Window window_;
    PageMachine machine_;
    game::Game game_;
    FrameLoop loop_;
    SceneWalk walk_{game_, loop_};
};

}  // namespace web
