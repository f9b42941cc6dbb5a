/*
 * Slides a shop panel in and out, and swaps its main list for the list of a chosen category.
 * `open` needs a claim on the app's panel lock and does nothing without it; `close` gives the
 * claim back when the slide has ended. The category level exists only if the plan has a
 * `backEvent`.
 */
#include "game/scenes/room_shop_panel.hpp"

#include "game/utility/shop_row.hpp"

namespace game {

using Scrolling = ShopPanel::Scrolling;

RoomShopPanel::RoomShopPanel(App& app, const RoomInfo& room, Plan plan)
    : Module(app, room.tag),
      room_(room),
      plan_(std::move(plan)),
      mainEntries_(assets().getData(plan_.mainList)),
      panel_(stage().root().add<ShopPanel>(app, plan_.layout)),
      mainList_(panel_->addList(mainEntries_, {plan_.mainListType},
                                plan_.backEvent ? Scrolling::fixed : Scrolling::vertical)) {
    if (plan_.backEvent) showCategories(true);
    send(events::toFrontHUD);
}

void RoomShopPanel::enter() {
    listen(plan_.openEvent, &RoomShopPanel::open);
    listen(plan_.closeEvent, &RoomShopPanel::close);
    if (plan_.backEvent) listen(*plan_.backEvent, &RoomShopPanel::goBack);
}

void RoomShopPanel::open() {
    if (!claim_) claim_ = app().panelLock.claim();
    // Without the claim nothing is sent, so the pet can still be touched.
    if (!claim_) return;
    send(sounds::menu_slide_sound);
    send(events::disable_pet_touch);
    panel_->open();
}

void RoomShopPanel::close() {
    send(sounds::menu_slide_sound);
    send(events::enable_pet_touch);
    // The panel then opens on its categories next time, not on the list last chosen.
    if (plan_.backEvent) goBack();
    mainList_->y = 0;
    panel_->close([this] { claim_.reset(); });
}

void RoomShopPanel::makeWay() {
    close();
    // `close` alone would hold the claim until its slide ends.
    claim_.reset();
}

void RoomShopPanel::openCategory(const std::string& list, ListType type,
                                 const std::string& heading) {
    send(sounds::button_sound);
    // This hides all headings too, so it must come before the chosen one is shown.
    showCategories(false);
    if (!heading.empty()) panel_->layout()[heading]->isVisible = true;
    subList_ = panel_->addList(assets().getData(list), {type, std::string(room_.key)},
                               type == ListType::shop ? Scrolling::vertical : Scrolling::fixed);
}

void RoomShopPanel::goBack() {
    send(events::removeAllEvents, {kShopUpdateTag});
    send(sounds::button_sound);
    subList_.remove();
    showCategories(true);
}

void RoomShopPanel::showCategories(bool areShown) {
    mainList_->isVisible = areShown;
    panel_->layout()["button_back"]->isVisible = !areShown;
    for (const std::string& heading : plan_.headings) panel_->layout()[heading]->isVisible = false;
}

}  // namespace game
