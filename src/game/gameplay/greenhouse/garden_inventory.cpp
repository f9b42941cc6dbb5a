/*
 * Decides what a seed or an instagrow does when it is dropped on a pile. Planting is saved here
 * and then announced, while an instagrow is merely offered: the greenhouse answers by calling
 * useInstagrow() if it was of use.
 */
#include "game/gameplay/greenhouse/garden_inventory.hpp"

#include "game/data/crops.hpp"
#include "game/utility/collision.hpp"

namespace game {

GardenInventory::GardenInventory(App& app, const PlantingPiles& piles)
    : ItemTray(app, {.tag = "garden_inventory",
                     .centre = {0.5, 0.915},
                     .icon = {64, 90},
                     .draggedCopy = {128, 180},
                     .units = &SceneData::seedData}),
      piles_(piles) {}

void GardenInventory::useInstagrow() {
    send(sounds::instagrow_sound);
    takeItem(kInstagrow);
}

void GardenInventory::drop(const Handle<Object>& copy, const InventoryEntry& item) {
    for (const auto& pile : piles_) {
        // The dragged copy can touch several piles. A seed passes over locked ones to the first
        // open pile, whereas an instagrow goes to the first pile it touches.
        if (!isColliding(copy, pile)) continue;
        if (item.display_name == kInstagrow) {
            send(events::instagrow_attempt, {pile->number});
            return redraw();
        }
        if (!pile->locked) return plant(item.display_name, pile->number);
    }
}

void GardenInventory::plant(const std::string& seed, int pile) {
    takeItem(seed, [&](SceneData& garden) { garden.plantedSeedData[pile] = {seed, now()}; });
    // Blocks the tray until the greenhouse calls enable(), at the end of the planting.
    disabled_ = true;
    send(events::seed_planted, {pile});
    send(events::updateNotifications);
}

}  // namespace game
