// The command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "platform/render/pixels.hpp"

namespace desktop {

struct Options {
    std::filesystem::path dataFolder;
    std::optional<platform::PixelSize> window;
    std::string device = "desktop";
    std::uint64_t seed = 0;
    std::filesystem::path settingsFile;
    bool isVerbose = false;
};

/// The options, or else the exit status, once help, the version or a complaint has been printed.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

}  // namespace desktop
