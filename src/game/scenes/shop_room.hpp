// A room that sells things for the pet: its shop panel, and the item bar that purchases go into.
#pragma once

#include "game/gameplay/inventory.hpp"
#include "game/scenes/decorated_room.hpp"
#include "game/scenes/room_shop_panel.hpp"

namespace game {

class ShopRoom : public DecoratedRoom {
public:
    void enter() override;

protected:
    ShopRoom(App& app, Handle<Group> view, const RoomInfo& info, const std::string& layout,
             RoomShopPanel::Plan plan);

    /// Answers a buy button's event by asking the pet to pay for the button's row.
    void sellOn(Event<ButtonPress> buyEvent);
    /// Shows the named list of shop rows, with the counts that the item bar holds, under the
    /// heading if one is given.
    void openRows(const std::string& list, const std::string& heading = {});
    /// Answers a paid purchase, just before it enters the item bar.
    virtual void acknowledgePurchase() { send(sounds::item_placed_in_inventory_sound); }

    RoomShopPanel& panel() { return panel_; }

private:
    RoomShopPanel panel_;
    Inventory inventory_;
};

}  // namespace game
