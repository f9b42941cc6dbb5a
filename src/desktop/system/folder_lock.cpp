#include "desktop/system/folder_lock.hpp"

#include <sys/file.h>

#include <cerrno>

namespace desktop {
namespace {

platform::FileDescriptor openFolder(const std::filesystem::path& folder) {
    // A folder that cannot be made is reported by the first save.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return {folder, O_RDONLY | O_DIRECTORY};
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    : folder_(openFolder(folder)),
      isRefused_(::flock(folder_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

}  // namespace desktop
