// Chooses the content area, in which all drawing happens, from the kind of device.
#pragma once

#include "engine/device/device.hpp"
#include "game/data/vocabulary.hpp"

namespace game {

struct Config {
    Size contentArea;
    /// Whether to ask for badges, sounds and alerts, on devices that want to be asked.
    bool asksForNotifications = true;
};

Config configFor(const DeviceInfo& device);

}  // namespace game
