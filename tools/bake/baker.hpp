// Brings a resources folder up to date with a list of jobs, on all cores.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/colours.hpp"
#include "bake/picture.hpp"

namespace bake {

struct Report {
    int baked = 0;
    /// One line for each picture that failed. The others are baked all the same.
    std::vector<std::string> errors;
};

/// Renders the pictures that changed into assets/images/ and deletes all other files there.
/// Throws, before touching anything, when two jobs would write one file.
Report bakePictures(const std::vector<Picture>& pictures, const Palettes& palettes,
                    const std::filesystem::path& resources);

}  // namespace bake
