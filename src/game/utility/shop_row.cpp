/*
 * Builds a shop row from a card, a buy button with its price and a count badge, and can cover the
 * offer with a lock that sells the row itself. Locking hides the offer and adds an overlay; a tap
 * on that asks the player, an accepted question sends coin_purchase, and the callback inside that
 * event shows the offer again and saves the unlocking.
 */
#include "game/utility/shop_row.hpp"

#include <fmt/core.h>

#include "game/data/events.hpp"
#include "game/data/sounds.hpp"
#include "game/utility/app.hpp"

namespace game {
namespace {

constexpr char kBuyPicture[] = "assets/images/buttons_other/button_purchase.png";
constexpr char kCoinPicture[] = "assets/images/buttons_other/Coin1.png";
constexpr char kBadgePicture[] = "assets/images/buttons_other/button_inventory.png";
constexpr char kLockPicture[] = "assets/images/buttons_other/unlock_item.png";
constexpr char kStarPicture[] = "assets/images/buttons_other/Star.png";

// In reference pixels from the row's centre. art/shops/row.svg leaves these places free.
constexpr Vec2 kBuyPlace{243, 30};
constexpr Vec2 kPricePlace{243, -40};
constexpr Vec2 kBadgePlace{-296, -48};
constexpr Vec2 kLockPlace{236, 0};
constexpr Vec2 kStarPlace{-287, 30};

// In content units.
constexpr double kPriceFontSize = 16;
constexpr double kLockFontSize = 14;
constexpr double kCoinGap = 2;
constexpr double kCountWidth = 16;
constexpr double kWellWidth = 36;
/// The pill is drawn below the centre of its picture, with the well for the price on its right.
constexpr Vec2 kPillOffset{0, -6};
// Counted from the pill's centre, not its picture's: the picture sits at {0, -6}, so the price
// falls at {9, 5} from the picture's centre.
constexpr Vec2 kWellOffset{9, -1};
constexpr Vec2 kLevelOffset{0, 1.5};

}  // namespace

ShopRow::ShopRow(App& app, const LayoutRecord& entry)
    : app_(app), unit_{entry.display_name, entry.itemFilename, entry.name} {
    name = entry.name;
    moveTo(app.screen.at(0, entry.yPos));
    app.factory.newImage(*this, entry.filename, {entry.width, entry.height});
    // Measured while the picture is the sole child, so that the button and badge do not widen the
    // box that lock clips to.
    card_ = localBounds();
    addOffer(entry);
    addBadge();
}

void ShopRow::followCount() {
    const auto showCount = makeListener<Number>([count = count_](const Number& held) {
        count->setText(std::to_string(held.num));
        shrinkToWidth(*count, kCountWidth);
    });
    app_.stage.events.send(events::addEvent,
                           {{countEventName(unit_.display_name), showCount, {}, kShopUpdateTag}});
}

void ShopRow::lock(const std::string& scene, const ShopUnlock& terms) {
    showOffer(false);
    lockOverlay_ = add();
    // The pill's picture is taller than the row, and must not take a neighbour's taps.
    lockOverlay_->clip = card_;

    Factory& factory = app_.factory;
    // These are scaled to the screen by place; the offsets added below are content units already
    // and stay the same whatever the screen.
    const Vec2 pill = place(kLockPlace);
    const Vec2 star = place(kStarPlace);
    factory.newUnscaledImage(*lockOverlay_, kLockPicture, {96, 96}, pill + kPillOffset)->name =
        "lock";
    const auto price = factory.newText(*lockOverlay_, std::to_string(terms.unlockPrice),
                                       kLockFontSize, pill + kWellOffset, kWhite);
    shrinkToWidth(*price, kWellWidth);
    factory.newUnscaledImage(*lockOverlay_, kStarPicture, {48, 48}, star);
    factory.newText(*lockOverlay_, std::to_string(terms.unlockLevel), kLockFontSize,
                    star + kLevelOffset);
    lockOverlay_->waitsToSettle = true;
    lockOverlay_->onTap([this, scene, terms] {
        askToUnlock(scene, terms.unlockPrice);
        return true;
    });
}

Purchase ShopRow::purchaseFor(const ButtonPress& press) {
    // The buy button is a direct child of its row, so the parent of the pressed button is the row.
    // Putting the button into a subgroup would break this.
    const auto row = press.target->parent().as<ShopRow>();
    return {{.name = row->name, .entry = row->unit_}, press.price};
}

void ShopRow::addOffer(const LayoutRecord& entry) {
    Factory& factory = app_.factory;
    buyButton_ = add<OptionButton>();
    buyButton_->name = "button_purchase";
    buyButton_->dispatch = entry.dispatch;
    buyButton_->moveTo(place(kBuyPlace));
    factory.newImage(*buyButton_, kBuyPicture, {150, 80});

    priceTag_ = add();
    const auto price = shopPrices().find(entry.name);
    // An item without a price keeps an empty tag, and its button keeps the price it was made with.
    if (price == shopPrices().end()) return;
    buyButton_->price = price->second;
    const auto coin = factory.newImage(*priceTag_, kCoinPicture, {42, 42});
    const auto text = factory.newText(*priceTag_, std::to_string(price->second), kPriceFontSize);
    // Half of each width plus the gap puts the text just right of the coin: a coin 20 wide and a
    // text 30 wide give 10 + 15 + 2 = 27.
    text->x = (coin->width * coin->xScale + text->width) / 2 + kCoinGap;
    priceTag_->centreChildren();
    priceTag_->moveTo(place(kPricePlace));
}

void ShopRow::addBadge() {
    app_.factory.newImage(*this, kBadgePicture, {50, 50}, place(kBadgePlace));
    count_ = app_.factory.newText(*this, "0", kPriceFontSize, place(kBadgePlace));
    count_->name = "count";
}

void ShopRow::askToUnlock(const std::string& scene, int price) {
    const auto pay = [row = handle().as<ShopRow>(), scene, price] {
        // The question may have outlived the lock, or the whole list.
        if (!row->lockOverlay_) return;
        // The callback refers to the closure's own row and scene, so it must be called while that
        // closure is alive.
        const PurchaseItem item{.name = row->name, .unlockShop = [&] { row->unlockShop(scene); }};
        row->app_.stage.events.send(events::coin_purchase, {item, price});
    };
    app_.stage.alerts.show({.title = "Confirm",
                            .message = fmt::format("Do you want to unlock {} for {} coins?",
                                                   unit_.display_name, price),
                            .buttons = {"Okay!", "No Thanks"},
                            .onAccept = pay});
}

void ShopRow::unlockShop(const std::string& scene) {
    app_.stage.events.send(sounds::alert_sound);
    showOffer(true);
    lockOverlay_.remove();
    // The flag is kept under the row's name, which is the name of its layout record.
    app_.fileParsing.changeSceneData(scene, [&](SceneData& room) { room.shop[name] = true; });
}

void ShopRow::showOffer(bool isShown) {
    buyButton_->isVisible = priceTag_->isVisible = isShown;
}

Vec2 ShopRow::place(Vec2 offset) const {
    // On a content area of 1536 x 1136, {243, 30} becomes {486, 30}, since sx is 2 and sy is 1.
    return app_.screen.fromCanvas(offset);
}

}  // namespace game
