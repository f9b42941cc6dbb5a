// An empty scene that asks for an advert on the way to the scene in its "nextScene" parameter. The
// game does not enter it.
#pragma once

#include "game/utility/module.hpp"

namespace game {

class SceneAdvert : public Scene, public Module {
public:
    SceneAdvert(App& app, Handle<Group>, SceneParams params)
        : Module(app, "advert"), params_(std::move(params)) {}

    void enter() override;

private:
    void goOn();

    SceneParams params_;
};

}  // namespace game
