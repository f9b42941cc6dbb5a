// A shop of fifteen accessories: a first tap describes one, and a second buys or wears it. The game
// does not open it, and nothing answers its events yet.
#pragma once

#include <string>

#include "game/data/shop_accessories.hpp"
#include "game/utility/module.hpp"

namespace game {

struct AccessoryChoice {
    std::string item;
    std::string itemTitle;
};

namespace events {

inline constexpr Event<> shop_music{"shop_music"};
inline constexpr Event<> shop_button_touch{"shop_button_touch"};
inline constexpr Event<AccessoryChoice> equip_accessory{"equip_accessory"};

}  // namespace events

class ShopMenu : public Module {
public:
    explicit ShopMenu(App& app) : Module(app, "shop_menu") {}

    /// Ignored while the shop is open.
    void initialize(Group& parent);
    void destroy();

private:
    void addItem(const ShopAccessory& item, Vec2 place);
    void touchItem(const ShopAccessory& item, Vec2 place);
    void select(const ShopAccessory& item, Vec2 place);
    void offer(const ShopAccessory& item);
    void markOwned(const PaidFor& purchase);
    bool isOwned(const ShopAccessory& item) const;

    Owned<Group> group_;
    Handle<Text> description_;
    Handle<Image> highlight_;
    /// By item name, for those that are still for sale.
    NameMap<Owned<Image>> priceTags_;
    const ShopAccessory* selected_ = nullptr;
};

}  // namespace game
