/*
 * Checks DiskFiles on a temporary folder, with resources and documents as separate roots below it.
 * One test follows a file through repeated writes, the other tries names that must not reach any
 * file.
 */
#include "platform/system/disk_files.hpp"

#include <gtest/gtest.h>

#include "player/headless_device.hpp"
#include "player/temp_folder.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Folder;

class DiskFilesTest : public testing::Test {
protected:
    player::RecordingLog log;
    player::TempFolder root;
    DiskFiles files{root.path() / "resources", root.path() / "documents", log};
};

TEST_F(DiskFilesTest, MakesFoldersAndDoesNotRewriteTheSameBytes) {
    ASSERT_TRUE(files.write("old/a.json", "1"));
    // A second name for the file shows when it has been replaced.
    const fs::path path = root.path() / "documents/old/a.json";
    fs::create_hard_link(path, root.path() / "link");

    EXPECT_TRUE(files.write("old/a.json", "1"));
    EXPECT_TRUE(fs::equivalent(path, root.path() / "link"));
    EXPECT_TRUE(files.write("old/a.json", "2"));
    // The link keeps the old content, so the changed bytes went into a new file that took over the
    // name.
    EXPECT_EQ(root.read("link"), "1");
    EXPECT_EQ(files.read(Folder::documents, "old/a.json"), "2");
    // A folder's name reads as nothing, and the check below shows that it logs no error.
    EXPECT_FALSE(files.read(Folder::documents, "old"));
    files.sync();
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(DiskFilesTest, ANameThatLeadsOutsideNamesNoFile) {
    root.write("secret", "kept");
    root.write("resources/assets/a", "");
    const std::string names[] = {"../secret", "assets/../../secret", root.path() / "secret", "",
                                 std::string("assets/a\0.png", 13)};
    for (const std::string& name : names) {
        EXPECT_FALSE(files.read(Folder::resources, name)) << name;
        EXPECT_FALSE(files.exists(Folder::resources, name)) << name;
        EXPECT_FALSE(files.write(name, "lost")) << name;
    }
    EXPECT_EQ(root.read("secret"), "kept");
    // Five names are refused three times each, yet five errors are expected, one per name and not
    // per call.
    EXPECT_EQ(log.errors.size(), std::size(names));
}

}  // namespace
}  // namespace platform
