// The boutique's costumes and their terms.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"
#include "game/data/records.hpp"

namespace game {

inline constexpr std::string_view kCostumeSlot = "clothing";
/// The offset on the pet of a costume that names none, as fractions of the content area.
inline constexpr engine::Vec2 kCostumeOffset{-0.0135, -0.007};

struct Costume {
    std::string file;
    /// The boutique list that offers it: 1 or 2.
    int list = 0;
    PriceRecord terms;
};

/// In the order of the boutique's lists.
const std::vector<Costume>& costumes();

const PriceTable& costumeTable();

}  // namespace game
