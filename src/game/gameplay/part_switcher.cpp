/*
 * Flattens a category into one list of wearable items and steps a position through it, one item
 * per call. Positions are kept per category, so the figure can wear several at once.
 */
#include "game/gameplay/part_switcher.hpp"

#include "game/data/wardrobe_catalogue.hpp"

namespace game {
namespace {

/// With each folder replaced by its variants.
WardrobeList wearablesOf(const WardrobeCategory& category) {
    WardrobeList items;
    for (const WardrobeItem& entry : category.mainList) {
        // `ref` counts from 1: a folder with ref 3 becomes variantLists[2].
        const WardrobeList designs =
            entry.ref ? category.variantLists[*entry.ref - 1] : WardrobeList{entry};
        items.insert(items.end(), designs.begin(), designs.end());
    }
    return items;
}

}  // namespace

void PartSwitcher::toggleColor() {
    color_ = (color_ + 1) % kPetColors.size();
    figure_->setColor(kPetColors[color_]);
}

void PartSwitcher::toggle(std::string_view button) {
    const WardrobeCategory& category = *findWardrobeCategory(button);
    const WardrobeList items = wearablesOf(category);
    std::size_t& next = next_[category.button];
    // With two items, the third call takes the slot off and the fourth starts again at the first.
    if (next < items.size()) {
        const WardrobeItem& item = items[next++];
        figure_->wear({item.file, item.slot, item.equipX, item.equipY});
    } else {
        next = 0;
        figure_->takeOff(category.slot);
        // Brings back the figure's own eyebrows.
        figure_->showNormalPose();
    }
}

}  // namespace game
