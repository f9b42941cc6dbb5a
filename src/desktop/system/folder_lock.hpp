// Keeps a second game out of a data folder, since the two would overwrite each other's saves.
#pragma once

#include <filesystem>

#include "platform/system/file_descriptor.hpp"

namespace desktop {

/// Holds the folder until it is destroyed or its process ends, however that happens. The folder
/// itself is locked, so no file is left behind and a read-only folder works too.
class FolderLock {
public:
    /// Makes the folder when it is missing.
    explicit FolderLock(const std::filesystem::path& folder);

    /// True only when another game holds the folder. One that cannot be locked at all may be used.
    bool isRefused() const { return isRefused_; }

private:
    platform::FileDescriptor folder_;
    bool isRefused_;
};

}  // namespace desktop
