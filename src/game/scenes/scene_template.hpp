// The smallest scene that listens, to be copied for a new one: build into the view and fill the
// list of listeners in the constructor.
#pragma once

#include "game/utility/app.hpp"
#include "game/utility/listener_list.hpp"

namespace game {

class SceneTemplate : public Scene {
public:
    SceneTemplate(App& app, Handle<Group> view)
        : view_(std::move(view)), listeners_(app.stage.events) {}

    void enter() override { listeners_.attach(); }
    void exit() override { listeners_.detach(); }

private:
    Handle<Group> view_;
    ListenerList listeners_;
};

}  // namespace game
