// The scenes that the game enters.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/minigames/minigame_memory.hpp"
#include "game/utility/app.hpp"

namespace game {

/// Lets `changeScene` find a scene, which is made from the app and its view, and from the
/// parameters of the change and whatever is `kept` between its visits if it takes them.
template <class SceneType, class... Kept>
void addScene(App& app, std::string_view name, Kept&... kept) {
    app.stage.scenes.add(
        "scenes." + std::string(name),
        [&](Handle<Group> view, [[maybe_unused]] const SceneParams& params) {
            if constexpr (std::is_constructible_v<SceneType, App&, Handle<Group>>) {
                return std::make_unique<SceneType>(app, view);
            } else {
                return std::make_unique<SceneType>(app, view, params, kept...);
            }
        });
}

void addScenes(App& app, MinigameMemory& minigameMemory);

}  // namespace game
