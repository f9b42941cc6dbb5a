// The size of a window or a picture in whole pixels.
#pragma once

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

}  // namespace platform
