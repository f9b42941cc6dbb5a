// One job for the baker: a drawing, how it is dressed, and the file it becomes.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/geometry.hpp"

namespace bake {

/// What stands for each `{{name}}` of a template.
using Values = std::map<std::string, std::string>;
/// Old to new. Both sides are colours ("#58b9f5") or both are palette names ("blue").
using Recolour = std::map<std::string, std::string>;

/// Whether the drawing is made in the pet's own frame, to be worn.
enum class Fit { none, accessory, costume };

struct Picture {
    std::filesystem::path source;
    /// Under assets/images/.
    std::filesystem::path output;
    /// In pixels; the viewBox's size when absent.
    std::optional<engine::Size> size;
    Values values;
    Recolour recolour;
    Fit fit = Fit::none;
    bool hires = true;
    bool thumbnail = false;
};

}  // namespace bake
