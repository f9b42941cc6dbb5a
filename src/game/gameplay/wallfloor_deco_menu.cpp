/*
 * Drives the decoration menu as a stack of lists in a bottom panel: the kinds, the categories of a
 * kind, and then one of its sets. Choosing an item changes no room here but sends an event that
 * describes it. kind_ points into kinds_ and tells showSet() where to look, so kinds_ has to stay
 * unchanged after initialize(), and showCategories() has to come first.
 */
#include "game/gameplay/wallfloor_deco_menu.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/lookup.hpp"
#include "game/utility/option_button_forge.hpp"
#include "game/utility/priced_lists.hpp"

namespace game {

void WallfloorDecoMenu::initialize() {
    panel_ = stage().root().add<BottomPanel>(app(), "HUD/wallFloor_deco");
    panel_->name = "deco_menu";
    assets().getAssets("HUD/wallFloor_primary_options", panel_->pushList());
    kinds_ = {loadKind("button_floor", "", "floor", "floor"),
              loadKind("button_wall", "", "wallpaper", "wallpaper"),
              loadKind("button_furniture", "floor", "furniture", "furniture"),
              loadKind("button_walldecor", "wall", "wall_decor", "walldeco")};

    listen(events::paint_hit, &WallfloorDecoMenu::open);
    listen(events::close_walldeco_hit, &WallfloorDecoMenu::close);
    listen(events::walldeco_hit, &WallfloorDecoMenu::choose);
    listen(events::back_walldeco_hit, &WallfloorDecoMenu::goBack);
    listen(events::toFrontHUD, [this] { panel_->toFront(); });
    listen(events::leveled_up, &WallfloorDecoMenu::unlockByLevel);
}

WallfloorDecoMenu::Kind WallfloorDecoMenu::loadKind(std::string_view button, std::string_view cat,
                                                    std::string_view categories,
                                                    std::string_view sets) {
    Kind kind{button, cat, assets().getData(fmt::format("HUD/{}_categories", categories))};
    // The names count from 1: for the floor the first is HUD/floor_options_set1. One is read for
    // each element of sets.
    for (int number = 1; List & set : kind.sets) {
        set = assets().getData(fmt::format("HUD/{}_options_set{}", sets, number++));
    }
    return kind;
}

void WallfloorDecoMenu::open() {
    // When the panel does not open, nothing is sent, so the arrows stay and the scene does not
    // move.
    if (!panel_->tryOpen()) return;
    // The pet and its presents were made later, and would stand before the lists.
    panel_->toFront();
    send(sounds::menu_slide_sound);
    send(events::hide_scene_arrows);
    send(events::center_current_scene);
    send(events::center_pet);
}

void WallfloorDecoMenu::close() {
    if (!isOpen()) return;
    send(sounds::menu_slide_sound);
    send(events::show_scene_arrows);
    send(events::clear_deco_price_group);
    panel_->close();
    send(events::reset_current_scene);
    // PetOutfit listens to this event too, and takes the saved colour as its new undo target.
    send(events::reset_pet_position);
}

void WallfloorDecoMenu::goBack() {
    send(sounds::button_sound);
    send(events::clear_deco_price_group);
    panel_->popList();
}

void WallfloorDecoMenu::choose(const ButtonPress& press) {
    // The levels of the menu share one event. A kind is told by the button's name, a category by
    // its ref, and what is left is an item. A target that is neither a kind nor a DecoButton is
    // ignored.
    const auto kind = engine::findBy(kinds_, press.target->name, &Kind::button);
    if (kind != kinds_.end()) return showCategories(*kind);
    const auto button = press.target.as<DecoButton>();
    if (!button) return;
    if (button->ref) return showSet(*button->ref);
    askRoom(*button);
}

void WallfloorDecoMenu::showCategories(const Kind& kind) {
    send(sounds::button_sound);
    kind_ = &kind;
    // Floor and wallpaper have an empty cat and get no remove button; furniture and wall decor do.
    app().optionButtonForge->initialize(
        kind.categories, panel_->pushList(),
        {.type = ListType::floor_deco,
         .firstButtonType = kind.cat.empty() ? FirstButton::none : FirstButton::remove,
         .cat = std::string(kind.cat)});
}

void WallfloorDecoMenu::showSet(int ref) {
    // A ref counts from 1, so 3 opens sets[2]. One that is out of range opens nothing.
    if (ref < 1 || ref > std::ssize(kind_->sets)) return;
    app().optionButtonForge->initialize(kind_->sets[static_cast<std::size_t>(ref - 1)],
                                        panel_->pushList(),
                                        {.type = ListType::floor_deco,
                                         .firstButtonType = FirstButton::undo,
                                         .lockData = &decoPriceTable()});
}

void WallfloorDecoMenu::askRoom(const DecoButton& button) {
    send(sounds::undo_sound);
    const DecoSlot* slot = findDecoSlot(button.slot);
    // A slot that is not found is sent without placement data, and the button's price group is
    // reduced to whether it has one.
    send(events::set_scene_item,
         {.target = {button.name, button.slot, button.filename, button.cat,
                     static_cast<bool>(button.priceGroup)},
          .filename = button.filename,
          .slot = button.slot,
          .data = slot ? std::optional(slot->slotPlacement) : std::nullopt});
}

void WallfloorDecoMenu::unlockByLevel(const LevelUp& level) {
    // The current level stands for the whole range below it, so a jump from 4 to 7 is handled in
    // one call with 7.
    saves().changeDecoData(
        [&](WallDecoData& owned) { unlockUpToLevel(owned, decoPriceTable(), level.current); });
}

}  // namespace game
