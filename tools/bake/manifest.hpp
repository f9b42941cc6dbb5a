// Reads the manifests of the art folder into a plain list of jobs. art/README.md has the format.
#pragma once

#include <filesystem>
#include <vector>

#include "bake/colours.hpp"
#include "bake/picture.hpp"

namespace bake {

/// The pictures of every manifest.json at any depth. Throws, naming the manifest at fault.
std::vector<Picture> readManifests(const std::filesystem::path& artFolder);

/// The palettes of the folder's palettes.json.
Palettes readPalettes(const std::filesystem::path& artFolder);

}  // namespace bake
