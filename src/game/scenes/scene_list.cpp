/*
 * Registers the scenes under the names that `changeScene` is given. The rooms take theirs from
 * their `rooms` records, so a change by record and the registration cannot drift apart.
 */
#include "game/scenes/scene_list.hpp"

#include "game/scenes/scene_bathroom.hpp"
#include "game/scenes/scene_bedroom.hpp"
#include "game/scenes/scene_clean.hpp"
#include "game/scenes/scene_gameplay.hpp"
#include "game/scenes/scene_gameroom.hpp"
#include "game/scenes/scene_garden.hpp"
#include "game/scenes/scene_kitchen.hpp"
#include "game/scenes/scene_mall.hpp"
#include "game/scenes/scene_potions.hpp"

namespace game {

void addScenes(App& app, MinigameMemory& minigameMemory) {
    addScene<SceneBedroom>(app, rooms::kBedroom.scene);
    addScene<ScenePotions>(app, rooms::kLab.scene);
    addScene<SceneKitchen>(app, rooms::kKitchen.scene);
    addScene<SceneBathroom>(app, rooms::kBathroom.scene);
    addScene<SceneGameroom>(app, rooms::kGameRoom.scene);
    addScene<SceneMall>(app, rooms::kMall.scene);
    addScene<SceneGarden>(app, rooms::kGarden.scene);
    // The memory is held by reference, so it must outlive the registration. It stays while each
    // play's scene is built anew.
    addScene<SceneGameplay>(app, "scene_gameplay", minigameMemory);
    addScene<SceneClean>(app, "scene_clean");
}

}  // namespace game
