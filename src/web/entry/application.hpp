// The game on a page, started and ready for its first animation frame.
#pragma once

#include "game/main/game.hpp"
#include "platform/sdl/letterbox.hpp"
#include "web/entry/frame_loop.hpp"
#include "web/services/page_machine.hpp"

namespace web {

class Application {
public:
    /// Throws when the game cannot start. The log outlives it.
    explicit Application(engine::Log& log);

    /// One of the page's animation frames.
    void turn() { loop_.turn(); }

    /// Where the game draws within the page's canvas, in CSS pixels, as its touches find it.
    SDL_Rect contentArea() { return platform::letterbox(game_.stage().size(), window_.size()); }

    game::Game& game() { return game_; }
    FrameLoop& loop() { return loop_; }

private:
    game::Settings settings_;
    platform::Window window_;
    PageMachine machine_;
    game::Game game_;
    FrameLoop loop_;
};

}  // namespace web
