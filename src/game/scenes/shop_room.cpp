#include "game/scenes/shop_room.hpp"

#include "game/utility/shop_row.hpp"

namespace game {

ShopRoom::ShopRoom(App& app, Handle<Group> view, const RoomInfo& info, const std::string& layout,
                   RoomShopPanel::Plan plan)
    : DecoratedRoom(app, std::move(view), info, layout),
      panel_(app, info, std::move(plan)),
      inventory_(app) {
    // After the panel, so that the rows of its main list hear the counts.
    inventory_.initialize(interface(), info.key);
}

void ShopRoom::enter() {
    DecoratedRoom::enter();
    panel_.enter();
    listen(events::confirm_coin_purchase, [this](const PaidFor& paid) {
        // What the accessory shop sells has no unit for the item bar.
        if (paid.target.entry.file.empty()) return;
        acknowledgePurchase();
        inventory_.addItem(paid.target.entry);
    });
}

void ShopRoom::sellOn(Event<ButtonPress> buyEvent) {
    listen(buyEvent, [this](const ButtonPress& press) {
        send(events::coin_purchase, ShopRow::purchaseFor(press));
    });
}

void ShopRoom::openRows(const std::string& list, const std::string& heading) {
    panel_.openCategory(list, ListType::shop, heading);
    inventory_.updateItemCount();
}

}  // namespace game
