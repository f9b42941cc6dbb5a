// A workbench for developers: Whack-a-Bird without its host, and a fitting room with a button for
// each kind of part. The game does not enter it.
#pragma once

#include "game/gameplay/part_switcher.hpp"
#include "game/minigames/whackamole/whackamole.hpp"
#include "game/utility/listener_list.hpp"

namespace game {

class SceneTest : public Scene {
public:
    SceneTest(App& app, Handle<Group> view);

    void enter() override { listeners_.attach(); }
    void exit() override;

private:
    Whackamole game_;
    /// On the stage, above the pet and the HUD's buttons. Hidden until it is asked for.
    Owned<Group> fittingRoom_;
    PartSwitcher switcher_;
    ListenerList listeners_;
};

}  // namespace game
