/*
 * Lays out one wardrobe list as a grid of blank buttons and draws a close picture or a miniature
 * over each; the tap handlers are left to the caller.
 */
#include "game/gameplay/wardrobe/item_buttons.hpp"

#include "game/gameplay/wardrobe/miniature.hpp"
#include "game/utility/bottom_panel.hpp"
#include "game/utility/factory.hpp"

namespace game {
namespace {

Handle<Group> addBlankButton(Factory& factory, Group& list, const std::string& name, int cell) {
    const auto button = list.add();
    button->name = name;
    button->moveTo(gridCell(factory.screen, cell));
    factory.newImage(*button, "assets/images/buttons_other/button_blank.png", {200, 156});
    return button;
}

}  // namespace

ItemButtons addItemButtons(Factory& factory, Group& list, const WardrobeList& items) {
    int cell = 0;
    ItemButtons buttons{.remove = addBlankButton(factory, list, "remove", cell)};
    factory.newImage(*buttons.remove, "assets/images/buttons_other/Close.png", {129, 128});
    for (const WardrobeItem& item : items) {
        // Cell 0 belongs to the remove button, so entries[i] sits in cell i + 1 while its index
        // still matches items[i], by which the wardrobe pairs items, prices and buttons.
        buttons.entries.push_back(addBlankButton(factory, list, item.file, ++cell));
        addMiniature(factory, *buttons.entries.back(), item);
    }
    return buttons;
}

}  // namespace game
