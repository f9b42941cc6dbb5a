// One line of a shop: the item's picture, its price and buy button, and how many the player holds.
// A locked row offers to open itself for coins instead.
#pragma once

#include <string>

#include "engine/display/shapes.hpp"
#include "game/data/payloads.hpp"
#include "game/data/shop_terms.hpp"
#include "game/utility/layout_record.hpp"
#include "game/utility/option_button.hpp"

namespace game {

class App;

/// The tag of the rows' count listeners, which the owner of a list removes when it is done.
inline constexpr char kShopUpdateTag[] = "shop_update";

/// Names the event that carries the held count of an item, as a `Number`.
inline std::string countEventName(const std::string& displayName) {
    return "update_" + displayName;
}

class ShopRow : public Group {
public:
    ShopRow(App& app, const LayoutRecord& entry);

    /// From now on the badge shows what the item's count event reports.
    void followCount();
    /// `scene` is the key of the room that saves the unlocking.
    void lock(const std::string& scene, const ShopUnlock& terms);

    const Handle<OptionButton>& buyButton() const { return buyButton_; }
    /// What to send with `coin_purchase` when a row's buy button has been pressed.
    static Purchase purchaseFor(const ButtonPress& press);

private:
    void addOffer(const LayoutRecord& entry);
    void addBadge();
    void askToUnlock(const std::string& scene, int price);
    void unlockShop(const std::string& scene);
    void showOffer(bool isShown);
    /// From reference pixels off the row's centre.
    Vec2 place(Vec2 offset) const;

    App& app_;
    InventoryEntry unit_;
    Box card_;
    Handle<OptionButton> buyButton_;
    Handle<Group> priceTag_;
    Handle<Text> count_;
    Handle<Group> lockOverlay_;
};

}  // namespace game
