/*
 * Applies colour and accessory events to the pet's body and saves those that are to last. An
 * equipped or removed item is saved at once, a colour when its change asks for it, and an item
 * tried on not at all.
 */
#include "game/gameplay/pet_outfit.hpp"

#include <algorithm>

#include "engine/core/lookup.hpp"

namespace game {

void PetOutfit::initialize(const PetData& saved) {
    keptColor_ = saved.color;
    body_.setColor(saved.color);
    for (const auto& [slot, item] : saved.accessories) {
        body_.wear({item.file, slot, item.x, item.y, item.width, item.height});
    }

    listen(events::change_pet_color, &PetOutfit::setColor);
    listen(events::undo_pet_color, &PetOutfit::undoColor);
    // The colour is read back from the save, so one that was merely previewed does not become what
    // an undo returns to.
    listen(events::reset_pet_position, &PetOutfit::keepColor);
    listen(events::equip_item, &PetOutfit::equipItem);
    listen(events::temp_equip_item, [this](const Equip& item) { body_.wear(item); });
    listen(events::unequip_item, &PetOutfit::removeItem);
}

void PetOutfit::setColor(const ColorChange& change) {
    if (!engine::contains(kPetColors, change.color)) return;
    body_.setColor(change.color);
    animations_.settle();
    if (change.toCache) saves().changePetData([&](PetData& pet) { pet.color = change.color; });
}

void PetOutfit::equipItem(const Equip& item) {
    body_.wear(item);
    saves().changePetData([&](PetData& pet) {
        pet.accessories[item.slot] = {item.filename, item.xPos, item.yPos, item.width, item.height};
    });
}

void PetOutfit::removeItem(const InSlot& worn) {
    body_.takeOff(worn.slot);
    saves().changePetData([&](PetData& pet) { pet.accessories.erase(worn.slot); });
}

}  // namespace game
