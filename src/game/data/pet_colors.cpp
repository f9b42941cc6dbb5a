/*
 * Gives unlock price, unlock level and price by colour: purple opens for 600 or at level 8.
 */
#include "game/data/pet_colors.hpp"

namespace game {

const PriceTable& colorTerms() {
    static const PriceTable terms{
        {"green", {300, 4, 200}}, {"pink", {300, 4, 200}},    {"purple", {600, 8, 200}},
        {"red", {600, 8, 300}},   {"yellow", {900, 12, 300}},
    };
    return terms;
}

}  // namespace game
