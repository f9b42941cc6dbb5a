/*
 * Lays unseen rectangles over the beds, stands one plant picture on each, and moves a single
 * digging animation to the next free one. initialize comes first, since it builds the piles and
 * loads the animation that the other calls use. clear resets `occupied`, but showing a plant does
 * not set it, and neither reopens a pile, so the caller sets the flag and then calls
 * openFirstFree.
 */
#include "game/gameplay/greenhouse/planting_piles.hpp"

#include <algorithm>

#include "game/data/crops.hpp"

namespace game {
namespace {

constexpr char kSeedlingPicture[] = "assets/images/garden/Seedling-48.png";

constexpr int kColumns = 3;
// Fractions of the screen. art/garden/greenhouse.svg has its beds in the same places.
constexpr Vec2 kFirstPile{0.16, 0.18};
constexpr Vec2 kPileSpacing{0.325, 0.24};

constexpr double kDimAlpha = 0.25;

}  // namespace

PlantingPile::PlantingPile(Factory& factory, int pileNumber)
    : Rect(factory.screen.part(0.22, 0.13)), number(pileNumber), factory_(factory) {
    name = "pile" + std::to_string(number);
    alpha = kUnseenAlpha;
    // Pile 5 falls in column 1 and row 1, so it stands at 0.485 of the screen's width and 0.42 of
    // its height.
    const int column = (number - 1) % kColumns;
    const int row = (number - 1) / kColumns;
    moveTo(factory.screen.at(kFirstPile.x + kPileSpacing.x * column,
                             kFirstPile.y + kPileSpacing.y * row));
}

Handle<Image> PlantingPile::showSeedling() {
    plant_ = factory_.newImage(*parent(), kSeedlingPicture, {78, 78}, {x, y - height / 2});
    plant_->name = "seedling";
    return plant_;
}

Handle<Image> PlantingPile::showCrop(const std::string& crop) {
    plant_ = factory_.newImage(*parent(), cropEntry(crop).itemFilename, {182, 168}, position());
    plant_->name = "crop";
    // Anchored at the middle of its bottom edge, the crop rises from the pile's position instead
    // of being centred on it.
    plant_->anchor = {0.5, 1};
    return plant_;
}

void PlantingPile::clear() {
    occupied = false;
    plant_.remove();
}

void PlantingPiles::initialize(App& app, Group& layer) {
    dirt_ = app.assetManager.getAssets("scenes/garden/dirtpile_animation", layer)
                .get<FrameAnimation>("dirt_animation");
    // operator[] finds pile n at index n - 1, so piles left from an earlier call must go first.
    piles_.clear();
    for (int number = 1; number <= kPileCount; ++number) {
        piles_.push_back(layer.add<PlantingPile>(app.factory, number));
    }
}

void PlantingPiles::openFirstFree() {
    // Locking and stopping come before the search, so when every pile is occupied none stays open
    // and the digging rests.
    for (const auto& pile : piles_) pile->locked = true;
    dirt_->stop();

    const auto free = std::find_if(piles_.begin(), piles_.end(),
                                   [](const auto& pile) { return !pile->occupied; });
    if (free == piles_.end()) return;
    (*free)->locked = false;
    dirt_->moveTo((*free)->position());
    // Plants shown since the last call were added to the layer later and would otherwise lie over
    // the digging.
    dirt_->toFront();
    dirt_->play();
}

void PlantingPiles::dimDigging(bool isDim) {
    dirt_->alpha = isDim ? kDimAlpha : 1;
}

}  // namespace game
