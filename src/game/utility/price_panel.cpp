/*
 * Puts the price marks beside an option, builds the hidden buy and unlock buttons, and carries a
 * tap on either of them through to payment. A tap asks for confirmation, and accepting sends a
 * coin purchase event that carries the callbacks for both outcomes. Those callbacks update the
 * ownership record and hand it to onPaid. The marks hang in the option's list and the buttons in
 * the panel, so one can disappear while the other still exists.
 */
#include "game/utility/price_panel.hpp"

#include <fmt/core.h>

#include "game/data/events.hpp"
#include "game/utility/factory.hpp"

namespace game {
namespace {

const std::string kPictures = "assets/images/buttons_other/";
constexpr double kTextSize = 16;
/// Smaller than the picture's own 128, so that the star of a lower row leaves the option above it
/// clear on squat content areas.
constexpr Size kLevelStar{108, 108};
/// The part of a price button's picture that is drawn, with a margin, as fractions of the screen.
constexpr Size kPriceButtonReach{0.3, 0.11};
/// Shows that buying has to wait for the unlock.
constexpr Color kDisabledTint = Color::hex(0xa9a0b4);

// Relies on newPriceButton adding the picture before the touch area and the price, which makes it
// the first child.
Image& pictureOf(const Group& priceButton) {
    return *priceButton.children().front().as<Image>();
}

}  // namespace

PricePanel::PricePanel(Factory& factory, const Object& option, Offer offer)
    : factory_(factory), offer_(std::move(offer)) {
    name = "priceGroup";
    hide();
    addMarks(option);
    buyButton_ =
        newPriceButton("buy", "button_buyit.png", offer_.terms.price, factory.screen.at(0.85, 0.2));
    // An unlocked option gets no unlock button: unlockButton_ stays empty and the buy button keeps
    // its full color.
    if (offer_.ownership.unlocked) return;
    pictureOf(*buyButton_).tint = kDisabledTint;
    unlockButton_ = newPriceButton("unlock", "unlock_item.png", offer_.terms.unlockPrice,
                                   factory.screen.at(0.15, 0.2));
}

void PricePanel::show() {
    isVisible = true;
    toFront();
}

void PricePanel::addMarks(const Object& option) {
    const Screen& screen = factory_.screen;
    Group& list = *option.parent();
    // The cart is created for a locked option too, but hidden. handleUnlock reveals it, and
    // askToPay uses its handle to tell whether the list still exists.
    boughtGroup_ = factory_.newImage(list, kPictures + "Shopping Cart-53.png", {96, 96},
                                     option.position() + screen.at(0.075, 0.035));
    boughtGroup_->name = "boughtGroup";
    boughtGroup_->isVisible = offer_.ownership.unlocked;
    if (offer_.ownership.unlocked) return;

    lockGroup_ = list.add();
    lockGroup_->name = "lockGroup";
    lockGroup_->moveTo(option.position() + screen.at(0.1, -0.05));
    factory_.newImage(*lockGroup_, kPictures + "Star.png", kLevelStar);
    const int level = offer_.terms.unlockLevel;
    // A single digit is nudged sideways: level 9 is shifted by 0.005, level 10 not at all.
    factory_.newText(*lockGroup_, std::to_string(level), kTextSize,
                     screen.at(level < 10 ? 0.005 : 0, 0));
}

Handle<Group> PricePanel::newPriceButton(const std::string& buttonName, const std::string& file,
                                         int price, Vec2 position) {
    const Screen& screen = factory_.screen;
    const auto button = add();
    button->name = buttonName;
    button->moveTo(position);
    // The picture ignores input, so that its empty margin takes no taps. The unseen rectangle
    // covers the drawn part instead.
    factory_.newImage(*button, kPictures + file, {300, 300})->takesInput = false;
    factory_.newUnseenRect(*button, screen.part(kPriceButtonReach.width, kPriceButtonReach.height),
                           screen.at(0, 0.015));
    factory_.newText(*button, std::to_string(price), kTextSize, screen.at(0.035, 0.015), kWhite);
    button->waitsToSettle = true;
    // A handle stored in the button's own tap handler would keep the button in memory, so the
    // button is captured by reference and the handle is made at the tap.
    button->onTap([this, &tapped = *button, price] {
        askToPay(tapped.handle().as<Group>(), price);
        return true;
    });
    return button;
}

void PricePanel::askToPay(const Handle<Group>& button, int price) {
    if (offer_.onTap) offer_.onTap();
    if (button == buyButton_ && !offer_.ownership.unlocked) return;

    // The answer comes later, so this holds handles to the panel and the button instead of a bare
    // `this`.
    const auto pay = [panel = handle().as<PricePanel>(), button, price] {
        // The list may have been left while the question was open.
        if (!button || !panel->boughtGroup_) return;
        const PurchaseItem item{.name = button->name,
                                .handleUnlock = [panel] { panel->handleUnlock(); },
                                .handleBuy = [panel] { panel->handleBuy(); }};
        panel->factory_.stage.events.send(events::coin_purchase, {item, price});
    };
    factory_.stage.alerts.show(
        {.title = "Confirm",
         .message = fmt::format("Would you like to {} this item for {}?", button->name, price),
         .buttons = {"No Thanks", "Okay"},
         .accept = 1,
         .onAccept = pay});
}

// The panel stays after an unlock, now with a working buy button. `unlocked` is set before onPaid
// runs, so the saved record includes it.
void PricePanel::handleUnlock() {
    lockGroup_.remove();
    unlockButton_.remove();
    pictureOf(*buyButton_).tint = kWhite;
    boughtGroup_->isVisible = true;
    offer_.ownership.unlocked = true;
    offer_.onPaid(offer_.ownership);
}

// The member accesses after remove() rely on the handle in the purchase callback to keep the panel
// in memory.
void PricePanel::handleBuy() {
    boughtGroup_.remove();
    remove();
    offer_.ownership.isBought = true;
    offer_.onPaid(offer_.ownership);
}

Handle<PricePanel> newPricePanel(Factory& factory, Group& layer, const Handle<Object>& option,
                                 PricePanel::Offer offer) {
    // Both flags are needed to count as owned. An option that is unlocked but not bought still
    // gets a panel, with the cart showing.
    if (offer.ownership.unlocked && offer.ownership.isBought) return {};
    return layer.add<PricePanel>(factory, *option, std::move(offer));
}

}  // namespace game
