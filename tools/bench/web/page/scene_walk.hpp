// For the bench: many of the game's own scene changes round the ring of rooms, each as fast as
// the stage can take it, to show whether the memory stays flat. The page asks for them with
// Module.ccall('changeScenes', null, ['number'], [count]), and finds in Module.page.sceneChanges
// the wasm heap's size after every hundred.
#pragma once

#include "game/main/game.hpp"
#include "web/entry/frame_loop.hpp"

namespace web {

class SceneWalk {
public:
    SceneWalk(game::Game& game, FrameLoop& loop) : game_(game), loop_(loop) {}

    /// Makes one of the changes asked for, if any are left; one for each of the page's frames.
    void take();

private:
    game::Game& game_;
    FrameLoop& loop_;
    int done_ = 0;
};

}  // namespace web
