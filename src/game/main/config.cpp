/*
 * Picks the content area by model name first, and by the screen's shape for other devices.
 */
#include "game/main/config.hpp"

namespace game {

Config configFor(const DeviceInfo& device) {
    constexpr double kTallScreen = 1.72;
    // Has to come first, as "iPad" also starts with "iP".
    if (device.model.starts_with("iPad")) return {{360, 480}};
    if (device.model.starts_with("iP")) return {{320, device.pixelHeight > 960 ? 568.0 : 480.0}};
    if (device.pixelHeight > kTallScreen * device.pixelWidth) return {{320, 570}, false};
    return {{320, 512}};
}

}  // namespace game
