/*
 * On entering, looks for ripe plants and ties the two arrows to the room's neighbours; on leaving,
 * ends the room's work and gives the pet its touch back.
 */
#include "game/scenes/room.hpp"

#include "game/utility/shop_row.hpp"

namespace game {

Room::Room(App& app, Handle<Group> view, const RoomInfo& info)
    : Module(app, info.tag), view_(std::move(view)), info_(info) {}

void Room::enter() {
    checkGrownPlants();
    listen(events::left_hit, [this] { walkTo(info_.left(), slideRight()); });
    listen(events::right_hit, [this] { walkTo(info_.right(), slideLeft()); });
}

void Room::exit() {
    endWork();
    send(events::removeAllEvents, {kShopUpdateTag});
    // A panel that was still open will never say that it has closed.
    send(events::enable_pet_touch);
}

void Room::walkTo(const RoomInfo& neighbour, const SceneOptions& slide) {
    // Comes first, so that a room's own answer runs before the scene changes.
    acknowledgeArrow();
    app().changeScene(neighbour.scene, slide);
}

void Room::checkGrownPlants() {
    const SceneData garden = saves().getGardenData();
    for (const auto& [pile, seed] : garden.plantedSeedData) {
        // Asked once for each ripe plant, not once for the garden.
        if (seed.isRipe(now())) app().showPlantGrownPopup();
    }
}

}  // namespace game
