#include "game/scenes/scene_garden.hpp"

#include "game/data/crops.hpp"

namespace game {

SceneGarden::SceneGarden(App& app, Handle<Group> view)
    : Room(app, view, rooms::kGarden),
      interface_(view->add()),
      greenhouseLayer_(view->add()),
      inventory_(app),
      greenhouse_(app) {
    send(events::hide_HUD_buttons);
    assets().getAssets("scenes/garden/main", *interface_);
    inventory_.initialize(*interface_, info().key);
}

void SceneGarden::enter() {
    Room::enter();
    listen(events::pot_hit, &SceneGarden::openGreenhouse);
    listen(events::addGardenInv, &SceneGarden::storeCrop);
}

void SceneGarden::exit() {
    Room::exit();
    send(events::show_HUD_buttons);
}

void SceneGarden::openGreenhouse() {
    send(sounds::button_sound);
    send(events::hidePet);
    send(events::hideHUD);
    greenhouse_.initialize(*greenhouseLayer_);
}

void SceneGarden::storeCrop(const Crop& crop) {
    // The seed of the same name has a row in the shop, whose count is not the crop's.
    inventory_.addItem(cropEntry(crop.item), /*skipShopDispatch=*/true);
}

}  // namespace game
