/*
 * Checks the frame around the rooms: what a second launch rewrites on disk, how the arrows lead
 * round the rooms, and which content area a device gets. The fixture's tests launch or start the
 * game, drive it with taps and waits, and then compare the scene's name, the saved files or a
 * census of objects. The Config test needs no running game and calls configFor directly.
 */
#include <fstream>

#include "game/main/config.hpp"
#include "play/play_test.hpp"

namespace player {
namespace {

using AppFrame = PlayTest;

// Gives the whole text of the JSON files directly in the folder, keyed by file name, so that two
// snapshots can be compared with ==.
NameMap<std::string> filesIn(const std::filesystem::path& folder) {
    NameMap<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        files[entry.path().filename()].assign(std::istreambuf_iterator<char>(file), {});
    }
    return files;
}

TEST_F(AppFrame, ASecondRunChangesOnlyTheFilesThatKeepTimeAndReminders) {
    launch();
    auto first = filesIn(folder.path());
    EXPECT_EQ(first.size(), 14u);
    EXPECT_EQ(scene(), "scene_bedroom");

    restart(10min);
    auto second = filesIn(folder.path());
    // These three go from both snapshots. The rest must match byte for byte, and a file that
    // appears or vanishes fails too, because the keys are compared as well.
    for (const char* name : {"user_time.json", "gametime.json", "badges.json"}) {
        first.erase(name);
        second.erase(name);
    }
    EXPECT_EQ(first, second);
}

TEST_F(AppFrame, TheRingLeadsRoundBothWaysAndLeavesNothingBehind) {
    start();
    const Census before = census();
    for (const char* room : {"scene_potions", "scene_kitchen", "scene_bathroom", "scene_gameroom",
                             "scene_mall", "scene_garden", "scene_bedroom"}) {
        tapAndWait("button_right");
        EXPECT_EQ(scene(), room);
    }
    for (const char* room : {"scene_garden", "scene_mall", "scene_gameroom", "scene_bathroom",
                             "scene_kitchen", "scene_potions", "scene_bedroom"}) {
        tapAndWait("button_left");
        EXPECT_EQ(scene(), room);
    }
    EXPECT_EQ(census(), before);
}

TEST_F(AppFrame, NoInputIsTakenDuringASlide) {
    start();
    const Vec2 arrow = get("button_right")->position();
    // Ten taps 45 ms apart span 450 ms. A second one taken would carry the game past the first
    // room to the right.
    for (int i = 0; i < 10; ++i) {
        tapAt(arrow);
        wait(45ms);
    }
    wait(2s);
    EXPECT_EQ(scene(), "scene_potions");
}

TEST(Config, TheFirstRuleThatFitsGivesTheContentArea) {
    // The last case keeps the screen's proportions: 1280 * 320 / 800 = 512. For 1080 x 1920 that
    // sum would give about 569, yet 570 is expected.
    const std::pair<DeviceInfo, Size> cases[] = {
        {{"iPad4", 1536, 2048}, {360, 480}}, {{"iPhone5", 640, 1136}, {320, 568}},
        {{"iPod", 640, 960}, {320, 480}},    {{"tall", 1080, 1920}, {320, 570}},
        {{"other", 800, 1280}, {320, 512}},
    };
    for (const auto& [device, area] : cases) {
        EXPECT_EQ(configFor(device).contentArea, area) << device.model;
        EXPECT_EQ(configFor(device).asksForNotifications, device.model != "tall");
    }
}

}  // namespace
}  // namespace player
