// The player's photo album: a folder of JPEG files named after the moment they were taken.
#pragma once

#include <filesystem>

#include "engine/device/device.hpp"

namespace desktop {

class Album {
public:
    Album(std::filesystem::path folder, engine::Clock& clock, engine::Log& log)
        : folder_(std::move(folder)), clock_(clock), log_(log) {}

    /// Never replaces a file. A failure is logged and leaves nothing behind.
    bool add(std::string_view jpeg);

private:
    std::filesystem::path folder_;
    engine::Clock& clock_;
    engine::Log& log_;
};

}  // namespace desktop
