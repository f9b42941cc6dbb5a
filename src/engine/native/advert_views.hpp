// What the desktop and the browser show where a phone would show an advert.
#pragma once

#include "engine/device/ad_networks.hpp"
#include "engine/stage.hpp"

namespace engine {

/// Fills the screen and holds the game still until it is removed. `onClose` is its button's action.
Handle<Group> newAdvertCard(Stage& stage, Callback onClose);

Handle<Group> newAdvertBanner(Stage& stage, BannerPosition position);

}  // namespace engine
