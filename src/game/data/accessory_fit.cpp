/*
 * Works out the position and scale of a worn picture from its file, its slot and its own offset.
 * accessoryFit() starts with the plain scale and applies at most one fix for the picture and one
 * for the slot, and the two add up.
 */
#include "game/data/accessory_fit.hpp"

#include <algorithm>
#include <span>

#include "game/data/wardrobe_catalogue.hpp"

namespace game {
namespace {

struct Fix {
    /// It holds for every name that begins so; the first match wins.
    std::string_view prefix;
    // A factor on the height alone; the width is never changed.
    double stretch = 1;
    engine::Vec2 move;
};

// Longer prefixes must stand before shorter ones. "Costume4.5." gets its move only because it
// comes before "Costume4.", which would match it too.
constexpr Fix kPictureFixes[] = {
    {"Costume1.", 1.15},
    {"Costume2.", 1.15},
    {"Costume3.", 1.15},
    {"Costume4.5.", 1.25, {0, -0.01}},
    {"Costume4.6.", 1.25, {0, -0.01}},
    {"Costume4.", 1.25},
    {"Costume5.", 1.35, {0.0025, -0.023}},
    {"Costume6.", 1.25, {0, -0.01}},
    {"Clothes4.5.", 1.25},
    {"Clothes4.6.", 1.25},
};

constexpr Fix kSlotFixes[] = {
    {"feet", 1, {0, 0.013}},
    {"cheek", 1, {0, -0.01}},
    {"eyelashes", 1.1, {0, -0.0125}},
    {"pattern", 1.2},
};

// Changes fit in place, and leaves it as it was when no prefix matches.
void applyFix(AccessoryFit& fit, std::span<const Fix> fixes, std::string_view name) {
    const auto fix = std::find_if(fixes.begin(), fixes.end(), [name](const Fix& candidate) {
        return name.starts_with(candidate.prefix);
    });
    if (fix == fixes.end()) return;
    fit.position = fit.position + fix->move;
    // Stretches multiply: a "Costume5." picture in the "pattern" slot gets 0.4 * 1.35 * 1.2 =
    // 0.648.
    fit.scale.y *= fix->stretch;
}

}  // namespace

AccessoryFit accessoryFit(std::string_view file, std::string_view slot, engine::Vec2 offset) {
    AccessoryFit fit{offset, kWornScale};
    // The folder is cut off so that the prefixes meet the bare file name. Pictures from elsewhere
    // skip this step but still get the slot's fix.
    if (file.starts_with(kWardrobePictures)) {
        applyFix(fit, kPictureFixes, file.substr(kWardrobePictures.size()));
    }
    applyFix(fit, kSlotFixes, slot);
    return fit;
}

}  // namespace game
