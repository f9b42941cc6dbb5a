/*
 * Gives the shared tray code its place, picture sizes and saved list, and turns a drop on the pet
 * into the use of one unit.
 */
#include "game/gameplay/inventory.hpp"

namespace game {

Inventory::Inventory(App& app)
    : ItemTray(app, {.tag = "inventory",
                     .centre = {0.85, 0.935},
                     .icon = {100, 100},
                     .draggedCopy = {100, 100},
                     .units = &SceneData::inventory}) {}

void Inventory::initialize(Group& parent, std::string_view sceneName) {
    ItemTray::initialize(parent, sceneName);
    // The gift is already in the room's record, and addItem would save it a second time.
    listen(events::gift_item, [this](const InventoryEntry& gift) { addSavedItem(gift); });
}

void Inventory::drop(const Handle<Object>& copy, const InventoryEntry& item) {
    const Box petDropZone = Box::around(screen().at(0.5, 0.65), screen().part(0.35, 0.3));
    // Touching the zone is enough; the copy need not lie inside it. A miss returns before
    // takeItem, so the unit stays in the tray.
    if (!copy->contentBounds().touches(petDropZone)) return;
    send(events::use_item, {item.file});
    takeItem(item.display_name);
}

}  // namespace game
