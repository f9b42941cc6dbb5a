// What the desktop and the browser show where a phone would show an advert.
#pragma once

#include "engine/device/ad_networks.hpp"
#include "engine/stage.hpp"

namespace platform {

/// Fills the screen and holds the game still until it is removed. `onClose` is its button's action.
engine::Handle<engine::Group> newAdvertCard(engine::Stage& stage, engine::Callback onClose);

engine::Handle<engine::Group> newAdvertBanner(engine::Stage& stage,
                                              engine::BannerPosition position);

}  // namespace platform
