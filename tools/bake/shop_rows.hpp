// The pictures of the shops' rows, worked out from the shop lists and the game's table of effects,
// so that a row always shows what its item really does.
#pragma once

#include <filesystem>
#include <vector>

#include "bake/picture.hpp"

namespace bake {

/// One job for each list entry that names a row picture. An item's drawing is the source of its
/// icon among `icons`. Throws, naming the list at fault.
std::vector<Picture> shopRowPictures(const std::filesystem::path& project,
                                     const std::vector<Picture>& icons);

}  // namespace bake
