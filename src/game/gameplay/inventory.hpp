// A room's item bar: foods, potions and crops, which the player drags onto the pet.
#pragma once

#include "game/gameplay/item_tray.hpp"

namespace game {

class Inventory final : public ItemTray {
public:
    explicit Inventory(App& app);

    /// Also takes the presents that arrive for this room.
    void initialize(Group& parent, std::string_view sceneName);

private:
    void drop(const Handle<Object>& copy, const InventoryEntry& item) override;
};

}  // namespace game
