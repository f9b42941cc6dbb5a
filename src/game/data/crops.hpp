// What grows in the greenhouse. A seed, its crop and the crop's item key all have the same name.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/lookup.hpp"
#include "game/data/records.hpp"

namespace game {

inline constexpr std::string_view kCrops[] = {"cauliflower", "corn", "pumpkin", "watermelon"};
/// Sold and kept with the seeds, but never planted: it ripens what already grows.
inline constexpr char kInstagrow[] = "instagrow";

inline bool isCrop(std::string_view name) {
    return engine::contains(kCrops, name);
}

inline bool isSeed(std::string_view name) {
    return isCrop(name) || name == kInstagrow;
}

/// A picked crop, as the garden's item bar holds it.
inline InventoryEntry cropEntry(const std::string& crop) {
    return {crop, "assets/images/garden/item_" + crop + ".png", crop};
}

}  // namespace game
