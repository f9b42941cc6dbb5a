/*
 * Checks that the desktop's album loses no picture, reports one it cannot write and finds the
 * user's pictures folder.
 */
#include "desktop/system/album.hpp"

#include <gmock/gmock.h>

#include <fstream>

#include "desktop/system/places.hpp"
#include "player/headless_device.hpp"
#include "player/temp_folder.hpp"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class AlbumTest : public testing::Test {
protected:
    player::TempFolder folder;
    player::HandClock clock;
    player::RecordingLog log;
};

TEST_F(AlbumTest, KeepsEveryPictureOfOneSecond) {
    Album album(folder.path() / "Pictures/Quillop", clock, log);
    // The clock is not moved between the pictures, so all three are taken at the same time and
    // need different names. Their lengths of 1, 2 and 3 bytes show below that none replaced
    // another.
    for (const char* picture : {"1", "22", "333"}) EXPECT_TRUE(album.add(picture));

    std::vector<std::uintmax_t> sizes;
    for (const auto& file : fs::directory_iterator(folder.path() / "Pictures/Quillop")) {
        sizes.push_back(file.file_size());
    }
    EXPECT_THAT(sizes, testing::UnorderedElementsAre(1, 2, 3));
}

TEST_F(AlbumTest, ReportsAPictureThatCannotBeWritten) {
    // A plain file named Pictures makes it impossible to create the folder below it.
    std::ofstream(folder.path() / "Pictures") << "a file in the folder's way";
    EXPECT_FALSE(Album(folder.path() / "Pictures/Quillop", clock, log).add("picture"));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(AlbumTest, LiesInThePicturesFolderOfTheUsersLanguage) {
    // The commented-out line must be skipped, and $HOME replaced by the value set below.
    std::ofstream(folder.path() / "user-dirs.dirs")
        << "# XDG_PICTURES_DIR=\"/no\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n";
    // In a process of its own, to leave this one's environment alone.
    EXPECT_EXIT(
        {
            ::setenv("HOME", "/home/child", 1);
            ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
            std::_Exit(albumFolder() == "/home/child/Meine Bilder/Quillop" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace desktop
