// Everything in the wardrobe: its categories, their lists, and the terms of each item.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/records.hpp"

namespace game {

inline constexpr std::string_view kWardrobePictures = "assets/images/items/";

/// An item to wear, or a folder of variants that shows the picture of its first one.
struct WardrobeItem {
    std::string file;
    /// Only on a folder: the variant list that it opens, counted from 1.
    std::optional<int> ref;
    std::string slot;
    /// The offset on the pet, as fractions of the content area.
    double equipX = 0;
    double equipY = 0;
};

using WardrobeList = std::vector<WardrobeItem>;

struct WardrobeCategory {
    std::string button;
    std::string key;
    std::string slot;
    WardrobeList mainList;
    std::vector<WardrobeList> variantLists;
    /// One row for every entry of these lists that is no folder.
    PriceTable terms;
};

/// The fifteen categories of items. The sixteenth button offers the pet's colours.
const std::vector<WardrobeCategory>& wardrobeCategories();

/// Null when no category has that button.
const WardrobeCategory* findWardrobeCategory(std::string_view button);

/// The item with that picture, never its folder; null when there is none.
const WardrobeItem* findWardrobeItem(std::string_view file);

/// The terms of all categories together.
const PriceTable& wardrobeTerms();

}  // namespace game
