/*
 * Runs the save store against a real temporary folder and compares what lies on disk, as parsed
 * JSON or raw bytes, with what the getters return. start() makes a store on the folder and comes
 * first in every test; play() then fills the files, and a second start() reads them back as a
 * later run would. Between runs, tests edit or delete files behind the store's back. start() also
 * empties the error log, so a check on log.errors covers the latest run alone.
 */
#include <gmock/gmock.h>

#include "game/utility/saves_fixture.hpp"

namespace game {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(SavesTest, AFirstRunWritesFourteenFiles) {
    start();
    EXPECT_EQ(snapshot().size(), 14);
    EXPECT_THAT(log.errors, IsEmpty());
    // Parsed values are compared, so the order of keys and the spacing in the file don't matter,
    // but a missing or additional field does.
    EXPECT_EQ(document("pet.json"), R"({"level": 1, "energy": 100, "health": 100, "food": 100,
        "coins": 1000, "currentExp": 0, "prevToLevelExp": 0, "name": "Marfy", "accessories": {},
        "color": "blue", "isDirty": false, "isSick": false, "isSad": false, "wasSleeping": false,
        "sawTutorial": false})"_json);
    EXPECT_EQ(document("potions.json"), R"({"inventory": [], "decos": {
        "wall": {"file": "assets/images/deco_menu/Wallpaper Items/wallpaper9.png"},
        "floor": {"file": "assets/images/deco_menu/Floor Images/floor11.png"}}})"_json);
    EXPECT_EQ(document("garden.json"),
              R"({"inventory": [], "seedData": [], "plantedSeedData": {}})"_json);
    EXPECT_EQ(document("gametime.json"),
              R"({"hourTicks": 0, "petTaps": 5, "petBallCoinBounces": 10})"_json);
    EXPECT_EQ(document("options.json"), R"({"music": true, "sound": true, "alerts": true})"_json);
    EXPECT_EQ(document("user_time.json"), clock.now());
    EXPECT_EQ(document("badges.json"), json::array());
    EXPECT_EQ(document("highscores.json").size(), 8);
    EXPECT_EQ(document("wallDeco.json").size(), 130);
    EXPECT_EQ(document("mall.json").size(), 2 + 36);

    json wardrobe = document("bedroom.json")["wardrobe"];
    EXPECT_EQ(wardrobe.size(), 1 + 280);
    EXPECT_EQ(wardrobe["color"]["blue"], R"({"unlocked": true, "isBought": true})"_json);
    EXPECT_EQ(wardrobe["color"]["red"], R"({"unlocked": false, "isBought": false,
        "unlockPrice": 600, "unlockLevel": 8, "price": 300})"_json);
}

TEST_F(SavesTest, TheNextRunReadsWhatWasSavedAndChangesNothing) {
    start();
    play();
    const auto before = snapshot();
    // The tuple holds copies, so the records taken from the first store outlive it when start()
    // replaces it. The lambda looks through saves each time it is called, and so reads the new
    // store afterwards.
    const auto records = [&] {
        return std::tuple(saves->getPetData(), saves->getSceneData("mall"), saves->getGardenData(),
                          saves->getTicks(), saves->getNotificationData());
    };
    const auto saved = records();
    start();
    EXPECT_EQ(records(), saved);
    // Compares bytes, so loading may not even reformat a file.
    EXPECT_EQ(snapshot(), before);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SavesTest, DeletingTheBedroomResetsEverythingEvenTheGoodCopies) {
    start();
    const auto fresh = snapshot();
    // Makes the files differ from a new game's, or the comparison with fresh would prove nothing.
    play();
    saves->keepGoodCopies();
    std::filesystem::remove(folder.path() / "bedroom.json");
    start();
    EXPECT_EQ(snapshot(), fresh);

    // If a copy kept after play() came back here, pet.json would have level 12 and the snapshot
    // would not match.
    std::filesystem::remove(folder.path() / "pet.json");
    start();
    EXPECT_EQ(snapshot(), fresh);
}

TEST_F(SavesTest, UnknownFieldsSurviveWhileWhatIsRemovedGoes) {
    start();
    play();
    edit("pet.json", R"({"mood": [1], "accessories": {"hats": {"tilt": 3}}})");
    json garden = document("garden.json");
    // Edited by hand because a merge patch can't reach a single element of an array. Index 2 is
    // the second of the two equal corn entries.
    garden["inventory"][2]["gift"] = garden["plantedSeedData"]["9"]["watered"] = true;
    folder.write("garden.json", garden.dump());
    start();

    // Changing one known field writes the file again, and the unknown one nested in the hat has to
    // be carried over.
    saves->changePetData([](PetData& pet) { pet.coins = 5; });
    EXPECT_EQ(document("pet.json")["accessories"]["hats"]["tilt"], 3);
    saves->changePetData([](PetData& pet) { pet.accessories.clear(); });
    saves->changeSceneData("garden", [](SceneData& scene) {
        // The pear goes, so the second corn moves from index 2 to 1 and its gift must move with
        // it. Matching entries by position alone would hand the gift to the kiwi.
        scene.inventory = {unit("corn"), unit("corn"), unit("kiwi")};
        scene.plantedSeedData.erase(2);
    });

    EXPECT_EQ(document("pet.json")["mood"], json::array({1}));
    EXPECT_EQ(document("pet.json")["accessories"], json::object());
    garden = document("garden.json");
    EXPECT_EQ(garden["inventory"][1]["gift"], true);
    EXPECT_EQ(garden["inventory"][2]["display_name"], "kiwi");
    EXPECT_EQ(garden["plantedSeedData"].size(), 1);
    EXPECT_EQ(garden["plantedSeedData"]["9"]["watered"], true);
}

TEST_F(SavesTest, EmptyListsAndMapsStandForEachOther) {
    start();
    folder.write("garden.json", R"({"inventory": {}, "seedData": {}, "plantedSeedData": []})");
    folder.write("badges.json", "{}");
    edit("pet.json", R"({"accessories": []})");
    start();
    EXPECT_EQ(saves->getGardenData(), SceneData{});
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SavesTest, ANameThatIsNotUtf8StillLeavesAValidFile) {
    start();
    // The byte c3 opens a two-byte UTF-8 sequence that has no second byte. document() parses
    // strictly and would throw if the byte reached the file as it is.
    saves->changePetData([](PetData& pet) { pet.name = "Pip\xc3"; });
    EXPECT_EQ(document("pet.json")["name"], "Pip\uFFFD");
}

TEST_F(SavesTest, RawDataIsSeenByTheGettersAndAnUnknownRoomSavesNothing) {
    start();
    saves->saveData(R"({"music": false})"_json, "options.json");
    EXPECT_FALSE(saves->getOptionData().music);
    // The same name in the other folder finds nothing: what was saved isn't taken for a resource.
    EXPECT_FALSE(saves->loadData("options.json", engine::Folder::resources));

    saves->changeSceneData("attic", [](SceneData& room) { room.inventory = {unit("pear")}; });
    // Still the count of a first run; a file for the attic would make it 15.
    EXPECT_EQ(snapshot().size(), 14);
    EXPECT_THAT(log.errors, Contains(HasSubstr("attic")));
}

}  // namespace
}  // namespace game
