// The scenes that the game enters.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/utility/app.hpp"

namespace game {

/// Lets `changeScene` find a scene, which is made from the app and its view, and from the
/// parameters of the change if it takes them.
template <class SceneType>
void addScene(App& app, std::string_view name) {
    app.stage.scenes.add("scenes." + std::string(name),
                         [&app](Handle<Group> view, [[maybe_unused]] const SceneParams& params) {
                             if constexpr (std::is_constructible_v<SceneType, App&, Handle<Group>>) {
                                 return std::make_unique<SceneType>(app, view);
                             } else {
                                 return std::make_unique<SceneType>(app, view, params);
                             }
                         });
}

void addScenes(App& app);

}  // namespace game
