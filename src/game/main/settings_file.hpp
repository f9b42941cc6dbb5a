// The JSON file of links and service ids.
#pragma once

#include <filesystem>

#include "game/data/settings.hpp"

namespace game {

/// What the file leaves out keeps its default. Throws when it cannot be read or has the wrong
/// shape; the message never quotes the file, as ids do not belong in logs.
Settings readSettings(const std::filesystem::path& file);

}  // namespace game
