// One planting, from the drop of a seed to the tap on the card that ends it: the seed falls, the
// player waters it, and a seedling comes up. It is all show; the seed was saved when it was
// dropped.
#pragma once

#include "game/gameplay/greenhouse/planting_piles.hpp"
#include "game/utility/module.hpp"
#include "game/utility/widgets/draggable.hpp"

namespace game {

class Planting : public Module {
public:
    /// Starts at once. Its pictures go on top of `layer`; `onDone` may destroy the planting.
    Planting(App& app, Handle<Group> layer, Handle<Draggable> can, PlantingPile& pile,
             Callback onDone);

private:
    void sow();
    void awaitWater();
    void water();

    void startFlash();
    void sprinkle(Vec2 canPlace);
    void sprout();
    void sparkle(double side);
    void glow();
    void showCard();

    Handle<Group> layer_;
    Handle<Draggable> can_;
    PlantingPile& pile_;
    Callback onDone_;

    Handle<Image> seed_;
    Handle<Image> seedling_;
    Owned<Image> flash_;
};

}  // namespace game
