/*
 * Builds the buttons of the decoration and costume lists, attaches price panels to those still for
 * sale, and remembers which option is being tried. The panels of each list sit in a layer of their
 * own. Ownership is read from the saves when a list is priced, and written back by the callback
 * given to each panel. Selecting a button swaps the visible panel. Clearing a list removes its
 * layer and, if the tried option still has a panel, sends the event that undoes or unequips it.
 */
#include "game/utility/priced_lists.hpp"

#include <algorithm>

#include "game/data/costumes.hpp"
#include "game/data/rooms.hpp"
#include "game/utility/bottom_panel.hpp"
#include "game/utility/option_button_forge.hpp"

namespace game {
namespace {

const std::string kBlankButton = "assets/images/buttons_other/button_blank.png";

// The sides of the square that a decoration is fitted into, in content units.
constexpr double kPictureSide = 50;
constexpr double kFloorPictureSide = 75;
constexpr double kFrameWidth = 1;

/// This floor's picture is square, and is flattened to look like the others.
constexpr int kSquareFloor = 31;
constexpr double kSquareFloorHeight = 0.4;

constexpr Size kCostumeSize{610, 740};

/// The pieces of the nine slots are padded to stand in their place, and have a cropped twin.
std::string buttonPicture(const LayoutRecord& entry) {
    // A slot outside the nine has no cropped twin, so its picture is used as it is.
    if (!findDecoSlot(entry.slot)) return entry.filename;
    // Cuts at the last dot: "chair.png" becomes "chair_thumb.png".
    return entry.filename.substr(0, entry.filename.rfind('.')) + "_thumb.png";
}

void addDecoPicture(Stage& stage, Group& button, const LayoutRecord& entry) {
    const auto picture = stage.newImage(button, buttonPicture(entry));
    const double side = entry.slot == kFloorSlot ? kFloorPictureSide : kPictureSide;
    // Fits the longer side and keeps the proportions. A 200 by 100 picture in the 50 unit square
    // gets the factor 0.25 and is drawn 50 by 25.
    const double factor = side / std::max(picture->width, picture->height);
    const bool isSquareFloor = entry.filename == decorationFile(DecoKind::floor, kSquareFloor);
    // In the floor slot, the square floor comes out 75 wide and 30 high.
    picture->setScale({factor, factor * (isSquareFloor ? kSquareFloorHeight : 1)});
    if (entry.slot != kWallSlot && entry.slot != kFloorSlot) return;

    // A pale wallpaper or floor would melt into its button.
    const Size frame{picture->width * picture->xScale + kFrameWidth * 2,
                     picture->height * picture->yScale + kFrameWidth * 2};
    // Sized from the scaled picture, so this has to come after setScale. The border adds one unit
    // on each side.
    button.add<Rect>(frame, RectLook{.fill = palette::kInk, .cornerRadius = kFrameWidth * 2});
    // The frame was added after the picture and would otherwise cover it.
    picture->toFront();
}

}  // namespace

void PricedLists::addMainListeners() {
    listen(events::clear_deco_price_group, &PricedLists::clearDecoPrices);
    listen(events::clear_boutique_price_group, &PricedLists::clearBoutiquePrices);
}

PricedLists::Buttons PricedLists::buildDecoList(const std::vector<LayoutRecord>& list, Group& group,
                                                const ListOptions& options) {
    // The price buttons are placed in fractions of the screen, so their layer hangs from the root
    // and not from the list's group.
    decoPriceLayer_ = stage().root().add();
    std::vector<Handle<DecoButton>> buttons;
    // An empty list gets no remove or undo button, since that button takes its slot from the first
    // entry.
    if (!list.empty() && options.firstButtonType != FirstButton::none) {
        buttons.push_back(newFirstButton(group, options));
        buttons.back()->slot = list.front().slot;
    }
    for (const LayoutRecord& entry : list) buttons.push_back(newDecoButton(group, entry));

    // A remove or undo button takes cell 0 and moves the decorations on by one cell.
    for (int cell = 0; const auto& button : buttons) {
        button->moveTo(gridCell(screen(), cell++));
        button->dispatch = events::walldeco_hit.name;
    }
    // Has to follow the placing loop, because the star and cart marks are positioned from where
    // the buttons stand at this moment.
    if (options.lockData) priceDecos(buttons, *options.lockData);
    return {buttons.begin(), buttons.end()};
}

Handle<DecoButton> PricedLists::newFirstButton(Group& group, const ListOptions& options) {
    const bool isRemove = options.firstButtonType == FirstButton::remove;
    const auto button = group.add<DecoButton>();
    button->name = isRemove ? "button_remove" : "button_undo";
    button->cat = options.cat;
    factory().newImage(*button,
                       isRemove ? "assets/images/buttons_other/Remove-42.png"
                                : "assets/images/buttons_other/Reset-43.png",
                       {229, 181});
    return button;
}

Handle<DecoButton> PricedLists::newDecoButton(Group& group, const LayoutRecord& entry) {
    const auto button = group.add<DecoButton>();
    // The filename is also the key by which priceDecos finds the terms and the ownership.
    button->name = button->filename = entry.filename;
    button->ref = entry.ref;
    button->slot = entry.slot;
    factory().newImage(*button, kBlankButton, {200, 156});

    addDecoPicture(stage(), *button, entry);
    return button;
}

void PricedLists::priceDecos(const std::vector<Handle<DecoButton>>& buttons,
                             const PriceTable& lockData) {
    // This is a copy, so the lookup by [] below may add a default record for a decoration that the
    // saves do not list, without changing the saves.
    WallDecoData owned = saves().getDecoData();
    for (const auto& button : buttons) {
        const auto terms = lockData.find(button->filename);
        // Without terms there is no panel, and clearDecoPrices then treats the decoration as paid
        // for.
        if (terms == lockData.end()) continue;
        // Runs after an unlock and after a purchase, and saves the record both times; the event
        // goes out for a purchase alone. It copies the filename and the slot, because a handle to
        // the button would close a circle through the button's priceGroup and keep both in memory.
        const auto keep = [this, file = button->filename,
                           slot = button->slot](const OwnershipRecord& record) {
            saves().changeDecoData([&](WallDecoData& decos) { decos[file] = record; });
            if (record.isBought) send(events::bought_deco, {slot});
        };
        button->priceGroup = newPricePanel(factory(), *decoPriceLayer_, button,
                                           {terms->second, owned[button->filename], keep});
        // The handle is empty for a decoration that is already bought, and its button then gets no
        // price.
        if (button->priceGroup) button->price = terms->second.price;
    }
}

PricedLists::Buttons PricedLists::buildBoutiqueList(const std::vector<LayoutRecord>& list,
                                                    Group& group, const ListOptions& options) {
    boutiquePriceLayer_ = stage().root().add();
    std::vector<Handle<CostumeButton>> buttons;
    for (const LayoutRecord& entry : list) {
        // Plain pictures in the layout are created in the group but left out of the returned
        // buttons, so they are neither priced nor selectable.
        if (entry.type == "image") {
            factory().createObject(entry, group);
        } else {
            buttons.push_back(newCostumeButton(group, entry));
        }
    }
    if (options.lockData) priceCostumes(buttons, *options.lockData);
    return {buttons.begin(), buttons.end()};
}

Handle<CostumeButton> PricedLists::newCostumeButton(Group& group, const LayoutRecord& entry) {
    const auto button = group.add<CostumeButton>();
    button->name = entry.name;
    button->ref = entry.ref;
    button->dispatch = entry.dispatch;
    // The button shows entry.filename, but the pet wears itemFilename, which is also the key for
    // terms and ownership. A layout entry without equip coordinates falls back to the common
    // costume offset.
    button->costume = {.filename = entry.itemFilename,
                       .slot = entry.slot,
                       .xPos = entry.equipX.value_or(kCostumeOffset.x),
                       .yPos = entry.equipY.value_or(kCostumeOffset.y),
                       .width = kCostumeSize.width,
                       .height = kCostumeSize.height};
    button->moveTo(screen().at(entry.xPos, entry.yPos));
    factory().newImage(*button, kBlankButton, {entry.width, entry.height});
    factory().newImage(*button, entry.filename, {entry.width, entry.height});
    return button;
}

void PricedLists::priceCostumes(const std::vector<Handle<CostumeButton>>& buttons,
                                const PriceTable& lockData) {
    const OwnershipTable owned = saves().getSceneData(rooms::kMall.key).costumes;
    for (const auto& button : buttons) {
        const auto terms = lockData.find(button->costume.filename);
        const auto ownership = owned.find(button->costume.filename);
        // Stricter than for decorations: a costume needs both terms and an ownership record in the
        // mall's data, or it gets no panel.
        if (terms == lockData.end() || ownership == owned.end()) continue;
        // Saves the record after either payment. A purchase also sends the costume to be equipped,
        // while an unlock leaves it merely tried on.
        const auto keep = [this, costume = button->costume](const OwnershipRecord& record) {
            saves().changeSceneData(rooms::kMall.key, [&](SceneData& mall) {
                mall.costumes[costume.filename] = record;
            });
            if (record.isBought) send(events::equip_item, costume);
        };
        button->priceGroup = newPricePanel(factory(), *boutiquePriceLayer_, button,
                                           {terms->second, ownership->second, keep});
        if (button->priceGroup) button->price = terms->second.price;
    }
}

void PricedLists::select(const Handle<OptionButton>& button) {
    // Runs for both selections with the same button and relies on the cast giving an empty handle
    // for the other kind, so that picking a costume ends the decoration selection and the reverse.
    // The old panel is hidden before the new one is shown; in the opposite order, picking the same
    // button twice would hide its panel.
    const auto moveSelection = [&]<class Button>(Handle<Button>& selection) {
        if (selection && selection->priceGroup) selection->priceGroup->hide();
        selection = button.as<Button>();
        if (selection && selection->priceGroup) selection->priceGroup->show();
    };
    moveSelection(decoSelection_);
    moveSelection(boutiqueSelection_);
}

void PricedLists::clearDecoPrices() {
    const auto tried = std::exchange(decoSelection_, {});
    // Read before the layer goes. Removing the layer takes the panels with it, and an unpaid
    // option could then no longer be told from a paid one.
    const bool isUnpaid = tried && tried->priceGroup;
    decoPriceLayer_.remove();
    if (!isUnpaid) return;
    // The target has the name that newFirstButton gives the undo button, with the slot and the
    // file that were tried.
    send(events::set_scene_item, {.target = {.name = "button_undo", .slot = tried->slot},
                                  .filename = tried->filename,
                                  .slot = tried->slot});
}

void PricedLists::clearBoutiquePrices() {
    const auto tried = std::exchange(boutiqueSelection_, {});
    const bool isUnpaid = tried && tried->priceGroup;
    boutiquePriceLayer_.remove();
    // A costume that has been bought has no panel any more and stays on.
    if (isUnpaid) send(events::unequip_item, {tried->costume.slot});
}

}  // namespace game
