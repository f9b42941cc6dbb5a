/*
 * Checks that a data folder belongs to one game at a time, even within one process, and that the
 * lock goes with its object.
 */
#include "desktop/system/folder_lock.hpp"

#include <gtest/gtest.h>

#include "player/temp_folder.hpp"

namespace desktop {
namespace {

namespace fs = std::filesystem;

TEST(FolderLock, RefusesASecondGameUntilTheFirstEnds) {
    const player::TempFolder root;
    // Not created yet, so the lock has to make it.
    const fs::path folder = root.path() / "new";
    {
        const FolderLock first(folder);
        EXPECT_FALSE(first.isRefused());
        EXPECT_TRUE(FolderLock(folder).isRefused());
    }
    EXPECT_FALSE(FolderLock(folder).isRefused());
}

}  // namespace
}  // namespace desktop
