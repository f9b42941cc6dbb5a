// Where things are kept on a Linux desktop.
#pragma once

#include <filesystem>

namespace desktop {

/// The saved files: $XDG_DATA_HOME/quillop.
std::filesystem::path defaultDataFolder();
/// What the game keeps only to start sooner: $XDG_CACHE_HOME/quillop.
std::filesystem::path cacheFolder();
/// "Quillop" in the user's XDG pictures folder.
std::filesystem::path albumFolder();
/// resources/ beside the running program, or else share/quillop/resources/ under its prefix.
std::filesystem::path resourceFolder();

}  // namespace desktop
