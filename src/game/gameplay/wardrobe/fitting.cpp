#include "game/gameplay/wardrobe/fitting.hpp"

#include "game/data/rooms.hpp"

namespace game {

Fitting::Fitting(App& app) : Module(app, rooms::kBedroom.tag) {}

void Fitting::chooseItem(const WardrobeItem& item, const Handle<PricePanel>& price) {
    slot_ = item.slot;
    showPrice(price);
    send(price ? events::temp_equip_item : events::equip_item,
         {.filename = item.file, .slot = item.slot, .xPos = item.equipX, .yPos = item.equipY});
}

void Fitting::chooseColor(const std::string& color, const Handle<PricePanel>& price) {
    slot_.reset();
    send(events::change_pet_color, {.color = color, .toCache = !price});
    showPrice(price);
}

void Fitting::takeOffUnpaid() {
    if (!shownPrice_) return;
    showPrice({});
    if (slot_) {
        send(events::unequip_item, {*slot_});
    } else {
        // A colour on trial is never saved, so the saved one is what the pet wore before it,
        // also when that was chosen or paid for since the panel opened.
        send(events::change_pet_color, {.color = saves().getPetData().color, .toCache = false});
    }
}

void Fitting::takeOff(const std::string& slot) {
    slot_ = slot;
    showPrice({});
    send(events::unequip_item, {slot});
}

void Fitting::showPrice(const Handle<PricePanel>& price) {
    if (shownPrice_) shownPrice_->hide();
    shownPrice_ = price;
    if (shownPrice_) shownPrice_->show();
}

}  // namespace game
