// The colours that the pet comes in, and what they cost.
#pragma once

#include <array>
#include <string_view>

#include "game/data/records.hpp"

namespace game {

/// In the order in which their body parts are stacked.
inline constexpr std::array<std::string_view, 6> kPetColors{"blue",   "red",  "purple",
                                                            "yellow", "pink", "green"};

/// Owned from the start, so it has no terms.
inline constexpr std::string_view kFreeColor = "blue";

const PriceTable& colorTerms();

}  // namespace game
