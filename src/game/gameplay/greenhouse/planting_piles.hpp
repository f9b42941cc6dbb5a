// The greenhouse's nine beds of earth, what stands on each, and the digging that marks the one
// where the next seed goes.
#pragma once

#include <string>
#include <vector>

#include "game/utility/animation.hpp"
#include "game/utility/app.hpp"

namespace game {

/// An unseen rectangle over one of the beds of the backdrop.
class PlantingPile : public Rect {
public:
    /// Piles are numbered from 1, row by row from the top left.
    PlantingPile(Factory& factory, int pileNumber);

    // Each of these takes the place of the plant that was shown.
    Handle<Image> showSeedling();
    Handle<Image> showCrop(const std::string& crop);
    void clear();

    const int number;
    /// Not open for a seed.
    bool locked = true;
    bool occupied = false;

private:
    Factory& factory_;
    Owned<Image> plant_;
};

class PlantingPiles {
public:
    /// Builds the piles, all locked, into `layer`. Their plants go there too.
    void initialize(App& app, Group& layer);
    /// Opens the lowest-numbered pile that is unoccupied, if there is one, and locks all others.
    void openFirstFree();
    /// Faint digging leaves the eye to the seed that is being planted.
    void dimDigging(bool isDim);

    PlantingPile& operator[](int number) const { return *piles_.at(number - 1); }
    auto begin() const { return piles_.begin(); }
    auto end() const { return piles_.end(); }

private:
    std::vector<Handle<PlantingPile>> piles_;
    Handle<FrameAnimation> dirt_;
};

}  // namespace game
