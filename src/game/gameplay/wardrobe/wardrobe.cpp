/*
 * Steers the wardrobe as a stack of lists: a category button pushes a list, a folder pushes its
 * variants, and goBack pops one. Each list above the first has a layer of price panels that is
 * pushed and popped with it. Taps go to the fitting, with a price panel for a trial and without
 * one for what is owned. A payment is saved first and then comes back to the fitting as an owned
 * choice.
 */
#include "game/gameplay/wardrobe/wardrobe.hpp"

#include <functional>

#include "game/data/pet_colors.hpp"
#include "game/data/rooms.hpp"
#include "game/gameplay/wardrobe/item_buttons.hpp"

namespace game {

using rooms::kBedroom;

Wardrobe::Wardrobe(App& app)
    : Module(app, kBedroom.tag),
      panel_(stage().root().add<BottomPanel>(app, "scenes/bedroom_options")),
      fitting_(app) {
    panel_->name = "wardrobe";
    // This first list goes straight onto the panel, without a price layer, so an empty
    // priceLayers_ means that the top list is showing.
    assets().getAssets("scenes/bedroom_primary_options", panel_->pushList());
}

void Wardrobe::registerListeners() {
    listen(events::option_chosen, &Wardrobe::chooseColor);
    listen(events::primary_hit, &Wardrobe::enterCategory);
}

bool Wardrobe::tryOpen() {
    if (!panel_->tryOpen()) return false;
    panel_->toFront();
    return true;
}

void Wardrobe::close() {
    // The trial ends first, while the price panel that marks it still exists. The layers lie on
    // the stage and not in the panel, so they are cleared separately.
    fitting_.takeOffUnpaid();
    panel_->close();
    priceLayers_.clear();
}

void Wardrobe::enterCategory(const ButtonPress& press) {
    send(sounds::button_sound);
    if (press.target->name == "button_color") return showColors();
    if (const WardrobeCategory* category = findWardrobeCategory(press.target->name)) {
        return showItems(*category, category->mainList);
    }
    // A button without a category still gets an empty list, so that Back has something to pop.
    pushList();
}

bool Wardrobe::goBack() {
    send(sounds::button_sound);
    if (priceLayers_.empty()) return true;
    fitting_.takeOffUnpaid();
    panel_->popList();
    priceLayers_.pop_back();
    return priceLayers_.empty();
}

// The only way to open a list above the first: it keeps the layers and the lists in step, and
// offer() puts its panels in the newest layer.
Group& Wardrobe::pushList() {
    priceLayers_.emplace_back(stage().root().add());
    return panel_->pushList();
}

void Wardrobe::showColors() {
    const Layout buttons = assets().getAssets("scenes/bedroom_color_options", pushList());
    SceneData record = saves().getSceneData(kBedroom.key);
    for (const auto& [color, terms] : colorTerms()) {
        // Assigned anew on each visit, because the panels of the visit before went with their
        // layer. chooseColor looks them up here by the button's name.
        colorPrices_[color] =
            offer(buttons[color], {terms, record.wardrobe.color[color],
                                   std::bind_front(&Wardrobe::payForColor, this, color)});
    }
}

void Wardrobe::chooseColor(const ButtonPress& press) {
    const std::string& color = press.target->name;
    if (color == "undo") return send(events::undo_pet_color);
    fitting_.chooseColor(color, colorPrices_[color]);
}

void Wardrobe::payForColor(const std::string& color, const OwnershipRecord& ownership) {
    saves().changeSceneData(kBedroom.key,
                            [&](SceneData& record) { record.wardrobe.color[color] = ownership; });
    // The record is saved either way, but only a finished purchase reaches the pet. Choosing
    // without a price hides the panel and keeps the colour for good.
    if (ownership.isBought) fitting_.chooseColor(color);
}

void Wardrobe::showItems(const WardrobeCategory& category, const WardrobeList& items) {
    const ItemButtons buttons = addItemButtons(factory(), pushList(), items);
    buttons.remove->waitsToSettle = true;
    // The list must not be empty, and it and its category must outlive the buttons, whose handlers
    // hold references to them.
    buttons.remove->onTap([this, &slot = items.front().slot] {
        fitting_.takeOff(slot);
        return true;
    });
    SceneData record = saves().getSceneData(kBedroom.key);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const WardrobeItem& item = items[i];
        Handle<PricePanel> price;
        // A folder is not for sale itself; only its variants have terms to look up.
        if (!item.ref) {
            price = offer(buttons.entries[i],
                          {category.terms.at(item.file), record.wardrobe.items[item.file],
                           std::bind_front(&Wardrobe::payForItem, this, item)});
        }
        buttons.entries[i]->waitsToSettle = true;
        buttons.entries[i]->onTap([this, &category, &item, price] {
            chooseEntry(category, item, price);
            return true;
        });
    }
}

void Wardrobe::chooseEntry(const WardrobeCategory& category, const WardrobeItem& item,
                           const Handle<PricePanel>& price) {
    // ref counts from 1, so an item with ref 1 opens the variant list at 0.
    if (item.ref) return showItems(category, category.variantLists.at(*item.ref - 1));
    fitting_.chooseItem(item, price);
}

void Wardrobe::payForItem(const WardrobeItem& item, const OwnershipRecord& ownership) {
    saves().changeSceneData(
        kBedroom.key, [&](SceneData& record) { record.wardrobe.items[item.file] = ownership; });
    if (ownership.isBought) fitting_.chooseItem(item);
}

// Call it only after pushList(), since it needs a newest price layer.
Handle<PricePanel> Wardrobe::offer(const Handle<Object>& button, PricePanel::Offer terms) {
    terms.onTap = [this] { send(sounds::button_sound); };
    return newPricePanel(factory(), *priceLayers_.back(), button, std::move(terms));
}

}  // namespace game
