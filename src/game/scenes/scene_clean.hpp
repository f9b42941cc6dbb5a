// The relay through which a minigame is retried, so that the old play is gone before the new one
// is built. It shows nothing.
#pragma once

#include <utility>

#include "game/utility/module.hpp"

namespace game {

class SceneClean : public Scene, public Module {
public:
    SceneClean(App& app, Handle<Group>, SceneParams params)
        : Module(app, "clean"), params_(std::move(params)) {}

    void enter() override {
        timeline().after(50ms,
                         [this] { app().changeScene("scene_gameplay", {.params = params_}); });
    }

private:
    SceneParams params_;
};

}  // namespace game
