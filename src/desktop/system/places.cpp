/*
 * Works out folders from the environment, the user's XDG settings and the place of the running
 * program. Each lookup has a fallback, so a path always comes back, but nothing here creates the
 * folder or promises that it exists.
 */
#include "desktop/system/places.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// The XDG rules say to ignore a variable that is empty or relative.
std::optional<fs::path> folderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path home() {
    if (const auto folder = folderNamedBy("HOME")) return *folder;
    // Without a usable HOME, the user database is asked, and the root folder is the last resort.
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : "/";
}

fs::path picturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    constexpr std::string_view kHome = "$HOME";
    std::ifstream list(folderNamedBy("XDG_CONFIG_HOME").value_or(home() / ".config") /
                       "user-dirs.dirs");
    for (std::string line; std::getline(list, line);) {
        if (!line.starts_with(kKey)) continue;
        std::string folder;
        // std::quoted removes the quotes and backslash escapes, so "$HOME/Photos" in the file
        // becomes /home/player/Photos after the replacement below. A value that is still not
        // absolute is skipped and the search goes on.
        std::istringstream(line.substr(kKey.size())) >> std::quoted(folder);
        if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), home().string());
        if (folder.starts_with('/')) return folder;
    }
    return folderNamedBy("XDG_PICTURES_DIR").value_or(home() / "Pictures");
}

}  // namespace

fs::path defaultDataFolder() {
    return folderNamedBy("XDG_DATA_HOME").value_or(home() / ".local/share") / "quillop";
}

fs::path cacheFolder() {
    return folderNamedBy("XDG_CACHE_HOME").value_or(home() / ".cache") / "quillop";
}

fs::path albumFolder() {
    return picturesFolder() / "Quillop";
}

fs::path resourceFolder() {
    std::error_code error;
    // A program at /usr/bin/quillop looks in /usr/bin/resources first, then in
    // /usr/share/quillop/resources. The error argument makes a failed lookup return an empty path
    // instead of throwing.
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (fs::is_directory(programs / "resources", error)) return programs / "resources";
    return programs.parent_path() / "share/quillop/resources";
}

}  // namespace desktop
