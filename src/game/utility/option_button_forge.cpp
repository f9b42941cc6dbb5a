/*
 * Builds the buttons or rows of a list and routes their taps. `initialize` chooses the builder by
 * list type, with decorations and costumes left to `pricedLists_`. The buttons pass through
 * `makeTappable`, so their taps end in `optionTap`, which sends the event named by the button.
 * Shop locks come from the room's saved state, which is read when rows are built and which
 * `openKitchenRows` extends at a level-up.
 */
#include "game/utility/option_button_forge.hpp"

#include "game/data/rooms.hpp"
#include "game/data/shop_terms.hpp"
#include "game/utility/shop_row.hpp"

namespace game {
namespace {

/// Saves the room's shop state if this is its first use.
ShopState shopStateOf(FileParsing& saves, std::string_view scene) {
    // An empty shop state means that the room's shop has not been used yet, so the starting state
    // is stored before anyone reads it.
    SceneData room = saves.getSceneData(scene);
    if (room.shop.empty()) {
        room.shop = firstShopState(scene);
        saves.saveSceneData(room, scene);
    }
    return room.shop;
}

}  // namespace

void OptionButtonForge::addMainListeners() {
    listen(events::leveled_up, &OptionButtonForge::openKitchenRows);
    pricedLists_.addMainListeners();
}

void OptionButtonForge::initialize(const std::vector<LayoutRecord>& list, Group& group,
                                   const ListOptions& options) {
    const auto makeAllTappable = [this](const PricedLists::Buttons& buttons) {
        for (const auto& button : buttons) makeTappable(button);
    };
    switch (options.type) {
        case ListType::floor_deco:
            return makeAllTappable(pricedLists_.buildDecoList(list, group, options));
        case ListType::boutique:
            return makeAllTappable(pricedLists_.buildBoutiqueList(list, group, options));
        case ListType::shop: return buildShopRows(list, group, options.scene);
        case ListType::food_primary:
        case ListType::games: return buildImageButtons(list, group);
    }
}

// The handler keeps a pointer to this forge, which must therefore outlive the buttons.
void OptionButtonForge::makeTappable(const Handle<OptionButton>& button) {
    button->waitsToSettle = true;
    button->onTap([this, button](const Touch& touch) {
        optionTap(button, touch);
        return true;
    });
}

void OptionButtonForge::buildShopRows(const std::vector<LayoutRecord>& list, Group& group,
                                      const std::string& scene) {
    // Without a room, the saves are neither read nor written.
    const ShopState state = scene.empty() ? ShopState() : shopStateOf(saves(), scene);
    const ShopUnlockTable& unlocks = shopUnlockTable(scene);
    for (const LayoutRecord& entry : list) {
        const auto row = group.add<ShopRow>(app(), entry);
        makeTappable(row->buyButton());
        row->followCount();

        const auto terms = unlocks.find(entry.name);
        // An entry without unlock terms stays open.
        if (terms == unlocks.end()) continue;
        const auto saved = state.find(entry.name);
        // The saved state wins over the terms: an item that starts locked but was saved as true is
        // open. The terms decide only for an item that the save does not mention.
        const bool isOpen = saved == state.end() ? terms->second.unlocked : saved->second;
        if (!isOpen) row->lock(scene, terms->second);
    }
}

// These buttons get no `price`, so their taps send an empty one.
void OptionButtonForge::buildImageButtons(const std::vector<LayoutRecord>& list, Group& group) {
    for (const LayoutRecord& entry : list) {
        const auto button = group.add<OptionButton>();
        button->name = entry.name;
        button->ref = entry.ref;
        button->dispatch = entry.dispatch;
        button->moveTo(screen().at(entry.xPos, entry.yPos));
        factory().newImage(*button, entry.filename, {entry.width, entry.height});
        makeTappable(button);
    }
}

void OptionButtonForge::optionTap(const Handle<OptionButton>& button, const Touch& touch) {
    send(sounds::alert_sound);
    pricedLists_.select(button);
    log().trace(button->dispatch);
    // The event's name comes from the button at run time, so a new option needs an entry and a
    // listener but no code here. `select` has already run when the listeners hear it.
    send(Event<ButtonPress>{button->dispatch}, {button, touch, button->price});
}

void OptionButtonForge::openKitchenRows(const LevelUp& level) {
    const std::string_view key = rooms::kKitchen.key;
    saves().changeSceneData(key, [&](SceneData& kitchen) {
        // Must come before the loop. Otherwise the opened items alone would make the state
        // non-empty, and `shopStateOf` would never add the starting state.
        if (kitchen.shop.empty()) kitchen.shop = firstShopState(key);
        for (const auto& [item, terms] : shopUnlockTable(key)) {
            // Compares with all levels up to the current one, so a jump from 3 to 6 also opens
            // what 4 and 5 unlock. Nothing is ever locked again here.
            if (terms.unlockLevel <= level.current) kitchen.shop[item] = true;
        }
    });
}

}  // namespace game
