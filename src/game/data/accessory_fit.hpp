// Where a worn picture sits on the pet. The pet applies this fit and the baker undoes it, so that
// an accessory can be drawn directly on the pet.
#pragma once

#include <string_view>

#include "engine/core/geometry.hpp"

namespace game {

/// Every accessory and costume picture has this size, in reference pixels.
inline constexpr engine::Size kAccessoryPictureSize{610, 740};
/// The scale of a picture that is not stretched.
inline constexpr engine::Vec2 kWornScale{0.5, 0.4};

struct AccessoryFit {
    /// The picture's centre, from the body's centre, as fractions of the content area.
    engine::Vec2 position;
    /// The picture's whole scale on the reference canvas: kWornScale, or taller.
    engine::Vec2 scale;
};

/// `offset` is the item's own, as the wardrobe or the boutique lists it.
AccessoryFit accessoryFit(std::string_view file, std::string_view slot, engine::Vec2 offset);

}  // namespace game
