// A title screen with Play, more games and the leaderboards. The game starts in the bedroom and
// does not enter it.
#pragma once

#include "game/gameplay/scrolling_background.hpp"
#include "game/utility/listener_list.hpp"
#include "game/utility/module.hpp"

namespace game {

class SceneMenu : public Scene, public Module {
public:
    SceneMenu(App& app, Handle<Group> view);

    void enter() override { listeners_.attach(); }
    void exit() override;

private:
    void bob(const Handle<Object>& title);
    void play();
    void openMoreGames();
    void openLeaderboards();

    ScrollingBackground background_;
    ListenerList listeners_;
};

}  // namespace game
