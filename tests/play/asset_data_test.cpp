// Loads every layout and list that the game ships.

#include "play/play_test.hpp"

namespace player {
namespace {

class AssetData : public PlayTest {
protected:
    void checkPicture(const std::string& file) {
        if (!file.empty()) stage().naturalSize(file);
    }

    /// A record without a type is a list's entry, which its builder makes into a button.
    void checkRecord(const LayoutRecord& record) {
        if (record.type.empty()) {
            EXPECT_FALSE(record.filename.empty()) << record.name;
            checkPicture(record.filename);
        } else {
            ASSERT_EQ(findFault(record), std::nullopt) << record.name;
            app().factory.createObject(record, stage().root()).remove();
        }
        checkPicture(record.itemFilename);
    }
};

TEST_F(AssetData, EveryRecordIsSoundAndEveryPictureIsThere) {
    start();
    const auto root = builtResources() / "assetData";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string layout = entry.path().lexically_relative(root).replace_extension();
        SCOPED_TRACE(layout);
        for (const LayoutRecord& record : app().assetManager.getData(layout)) checkRecord(record);
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST_F(AssetData, WhatIsMissingIsLoggedAndStopsNothing) {
    start();
    const Layout layout = app().assetManager.getAssets("no/such_layout", stage().root());
    layout.get<Image>("button")->isVisible = false;
    stage().newImage(stage().root(), "../../etc/passwd");
    EXPECT_THAT(takeErrors(),
                testing::ElementsAre(testing::HasSubstr("no/such_layout"),
                                     testing::HasSubstr("button"), testing::HasSubstr("passwd")));

    // Pictures that are not made through the stage's own image step are named as well.
    for (const char* type : {"draggable", "multi_action_sheet"}) {
        app().factory.createObject(
            {.type = type, .filename = std::string("assets/images/no_") + type + ".png"},
            stage().root());
    }
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("no_draggable.png"),
                                                   testing::HasSubstr("no_multi_action_sheet")));
}

}  // namespace
}  // namespace player
