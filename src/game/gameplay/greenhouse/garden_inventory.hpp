// The seed tray: seeds, which the player drags onto the open pile, and instagrow, which goes onto a
// planted one.
#pragma once

#include "game/gameplay/greenhouse/planting_piles.hpp"
#include "game/gameplay/item_tray.hpp"

namespace game {

class GardenInventory final : public ItemTray {
public:
    GardenInventory(App& app, const PlantingPiles& piles);

    /// Takes one instagrow away, once the greenhouse has found a use for it.
    void useInstagrow();
    /// The tray takes no drags from a planting until this is called.
    void enable() { disabled_ = false; }

private:
    void drop(const Handle<Object>& copy, const InventoryEntry& item) override;
    void plant(const std::string& seed, int pile);

    const PlantingPiles& piles_;
};

}  // namespace game
