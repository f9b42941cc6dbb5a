/*
 * Builds a grid of accessories and leads each from description to purchase to wearing. A tap goes
 * through touchItem(), which selects, offers or equips according to the current selection and the
 * saved ownership. Buying is only requested here; the item becomes owned when the confirmation
 * event reaches markOwned(), which updates both the price tags and the saves.
 */
#include "game/store/shop_menu.hpp"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int kColumns = 4;
/// It holds one item fewer than the others.
constexpr int kShortRow = 3;

// In content units.
constexpr Size kItemSize{50, 50};
constexpr Size kHighlightSize{58, 58};

// Index 5 falls in row 1, column 1, at (0.418, 0.465) of the screen. Index 13 falls in row 3,
// column 1, at (0.418, 0.695), and then moves 25 units to the right because its row is the short
// one.
Vec2 gridPlace(const Screen& screen, int index) {
    const int row = index / kColumns;
    Vec2 place = screen.at(0.25 + 0.168 * (index % kColumns), 0.35 + 0.115 * row);
    if (row == kShortRow) place.x += kItemSize.width / 2;
    return place;
}

std::string shopPicture(std::string_view file) {
    return fmt::format("assets/images/shop/{}", file);
}

}  // namespace

void ShopMenu::initialize(Group& parent) {
    if (group_) return;
    // The shop may have gone with its last parent, without being closed.
    destroy();
    group_ = parent.add();
    group_->name = "shop_menu";
    assets().getAssets("shop", *group_);

    description_ =
        stage().newText(*group_, "", {.size = 12, .color = palette::kInk, .wrapWidth = 200});
    description_->moveTo(screen().at(0.51, 0.25));
    highlight_ = factory().newUnscaledImage(*group_, shopPicture("selected.png"), kHighlightSize);
    highlight_->isVisible = false;
    for (int index = 0; const ShopAccessory& item : kShopAccessories) {
        addItem(item, gridPlace(screen(), index++));
    }

    listen(events::confirm_coin_purchase, &ShopMenu::markOwned);
    send(events::shop_music);
}

void ShopMenu::destroy() {
    endWork();
    group_.remove();
    priceTags_.clear();
    // Otherwise the first tap in a reopened shop, if on the item last chosen, would count as its
    // second.
    selected_ = nullptr;
}

void ShopMenu::addItem(const ShopAccessory& item, Vec2 place) {
    const auto icon = factory().newUnscaledImage(*group_, shopPicture(item.icon), kItemSize, place);
    icon->name = item.name;
    // The item is held by reference, and selected_ compares addresses, so items must be the
    // entries of kShopAccessories themselves and not copies.
    icon->onTouch([this, &item, place](const Touch& touch) {
        if (touch.phase == TouchPhase::ended) touchItem(item, place);
    });
    icon->swallowInput();
    // An owned item gets no price tag, which keeps priceTags_ to what is still for sale.
    // markOwned() relies on that.
    if (isOwned(item)) return;

    const auto tag = factory().newUnscaledImage(
        *group_, shopPicture(fmt::format("{}p.png", item.price)), kItemSize, place);
    tag->name = icon->name + "_price";
    priceTags_[icon->name] = tag;
}

void ShopMenu::touchItem(const ShopAccessory& item, Vec2 place) {
    send(events::shop_button_touch);
    // Tapping another item only moves the selection. A further tap on the same one offers it if it
    // is not owned, and asks for it to be worn if it is.
    if (selected_ != &item) return select(item, place);
    if (!isOwned(item)) return offer(item);
    send(events::equip_accessory, {std::string(item.name), std::string(item.title)});
}

void ShopMenu::select(const ShopAccessory& item, Vec2 place) {
    selected_ = &item;
    description_->setText(std::string(item.description));
    highlight_->moveTo(place);
    highlight_->isVisible = true;
}

void ShopMenu::offer(const ShopAccessory& item) {
    // The callback keeps its own copy of the purchase, so it does not depend on this local
    // variable.
    const Purchase purchase{.item = {.name = std::string(item.name)}, .price = item.price};
    showAlert(
        {.title = "Buy Item",
         .message = fmt::format("Would you like to purchase this item for {} coins?", item.price),
         .buttons = {"No Thanks", "Okay"},
         .accept = 1,
         .onAccept = [this, purchase] { send(events::coin_purchase, purchase); }});
}

void ShopMenu::markOwned(const PaidFor& purchase) {
    const std::string& name = purchase.target.name;
    // Other shops' sales are confirmed by the same event.
    if (priceTags_.erase(name) == 0) return;
    // The whole table is read, changed in one entry and written back, so that the other
    // accessories keep their state. A repeated confirmation does not get this far, as its tag is
    // already gone.
    OwnershipTable owned = saves().getAccessoryData();
    owned[name] = {.unlocked = true, .isBought = true};
    saves().saveAccessoryData(owned);
}

bool ShopMenu::isOwned(const ShopAccessory& item) const {
    // Ownership is read from the saves at each call, so a purchase just recorded counts at the
    // next tap.
    return saves().getAccessoryData()[std::string(item.name)].unlocked;
}

}  // namespace game
