// The tutorial, the bedroom menu and the camera.

#include "engine/native/text_field.hpp"
#include "game/gameplay/lessons.hpp"
#include "play/play_test.hpp"

namespace player {
namespace {

using engine::Key;
using testing::ElementsAre;

// The helpers lead to the name field, empty it, and look into options and saved pictures. Tests
// that call start() begin with a pet named Marfy, while launch() shows the first run with its
// lessons.
class Pages : public PlayTest {
protected:
    // Ends with the name field open and no name given yet, so the caller decides how the tutorial
    // is left.
    void reachNaming() {
        launch();
        for (int page = 1; page <= kLessonCount; ++page) tap("button_next");
        answer("Okay!");
    }

    void eraseField() {
        const auto field = get("textfield").as<engine::TextField>();
        while (!field->text().empty()) stage().press(Key::backspace);
    }

    bool isTicked(const std::string& box) { return static_cast<bool>(find(box + ">tick.png")); }

    // Looks for a drawing whose whole text equals the given one; a part of a longer text does not
    // count. Drawings of other kinds yield a null pointer and are passed over.
    static bool showsText(const engine::Frame& picture, std::string_view text) {
        return std::ranges::any_of(picture.drawings, [&](const engine::Drawing& drawing) {
            const auto* look = std::get_if<engine::TextLook>(&drawing.look);
            return look && look->text == text;
        });
    }
};

TEST_F(Pages, TheFirstRunLeadsThroughTheLessonsToANameAndNeverComesBack) {
    launch();
    for (int page = 1; page <= kLessonCount; ++page) {
        EXPECT_TRUE(sees("frame" + std::to_string(page)));
        // On page 1 this asks for frame0, which must not be there; after that it proves that the
        // page before has gone.
        EXPECT_FALSE(sees("frame" + std::to_string(page - 1)));
        EXPECT_FALSE(alert() || sees("textfield"));
        tap("button_next");
    }
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title, "Name your pet!");
    answer("Okay!");
    EXPECT_FALSE(sees("button_next"));

    stage().type("Bo");
    // A tap beside the field finishes the naming. It must go no further, which the count of
    // lamp_hit confirms below.
    tapAt(screen().at(0.5, 0.2));
    EXPECT_EQ(pet().name, "Bo");
    EXPECT_FALSE(sees("tutorial") || stage().keyboardArea() || app().panelLock.isHeld());
    EXPECT_EQ(heard("lamp_hit"), 0);

    restart();
    EXPECT_FALSE(sees("tutorial"));
}

TEST_F(Pages, TheTutorialGuardsTheRoomAndReturnsUntilThePetIsNamed) {
    reachNaming();
    // The game is closed with the name still missing, so having seen every lesson is not enough to
    // end the tutorial.
    restart();
    EXPECT_TRUE(sees("frame1"));
    for (const char* name : {"button_lamp", "button_left", "button_camera", "button_menu"}) {
        // A tap on something covered throws Blunder, so each throw proves that the tutorial
        // shields that button.
        EXPECT_THROW(tap(name), Blunder) << name;
    }
}

TEST_F(Pages, APetThatIsGivenNoNameIsCalledPet) {
    reachNaming();
    tap("button_enter");
    EXPECT_EQ(pet().name, "Pet");
}

// The limit counts letters, not bytes: the Cyrillic row keeps 12 letters in 24 bytes, and the A
// with its 11 chicks takes 45. The empty row stays empty, and the next row shows that a blank name
// can still be tapped.
TEST_F(Pages, ANameIsCutToTwelveLettersHoweverManyBytesEachTakes) {
    start();
    tap("button_camera");
    for (const auto& [typed, kept] : {std::pair{"Abcdefghijklmno", "Abcdefghijkl"},
                                      {"éééééééééééééé", "éééééééééééé"},
                                      {"A🐣🐣🐣🐣🐣🐣🐣🐣🐣🐣🐣🐣🐣", "A🐣🐣🐣🐣🐣🐣🐣🐣🐣🐣🐣"},
                                      {"", ""},
                                      {"ПушокПушокПушок", "ПушокПушокПу"}}) {
        tap("pet_name");
        eraseField();
        stage().type(typed);
        // Checked before Enter, so the cut happens in the field while typing and not only when the
        // name is saved.
        EXPECT_EQ(get("textfield").as<engine::TextField>()->text(), kept);
        stage().press(Key::enter);
        EXPECT_EQ(pet().name, kept);
    }
    EXPECT_TRUE(sees("pet_name>ПушокПушокПу"));
}

TEST_F(Pages, ALetterThatNoFontHasIsRefusedAsItIsTyped) {
    start();
    tap("button_camera");
    tap("pet_name");
    eraseField();
    // Both refused letters are from Unicode's private use area. The last string mixes one with a
    // chick, so a single letter is dropped and not all that was typed with it.
    for (const char* typed : {"B", "\ue000", "o", "\uf8ff🐣"}) stage().type(typed);
    EXPECT_EQ(get("textfield").as<engine::TextField>()->text(), "Bo🐣");
    stage().press(Key::enter);
    EXPECT_EQ(pet().name, "Bo🐣");
}

TEST_F(Pages, EveryWayOutOfTheFieldKeepsWhatWasTypedAndDoesNothingElse) {
    start();
    tap("button_camera");
    tap("pet_name");
    // Nothing was typed, so leaving the field must keep the old name.
    tap("button_enter");
    EXPECT_EQ(pet().name, "Marfy");

    tap("pet_name");
    stage().type("!");
    // The tap goes to the button's place and not to the button itself, because the open field
    // takes it. It ends the typing, and the empty album shows that no photo was made.
    tapAt(get("button_save")->position());
    EXPECT_EQ(pet().name, "Marfy!");
    EXPECT_TRUE(machine.native.album.empty());

    tap("pet_name");
    stage().type("?");
    tap("button_close");
    EXPECT_EQ(pet().name, "Marfy!?");
    EXPECT_FALSE(stage().keyboardArea());
}

TEST_F(Pages, TheCameraRaisesTheRoomAndPutsEverythingBack) {
    start();
    const double lampY = get("button_lamp")->y;
    const std::size_t listeners = census().listeners;
    tap("button_camera");
    // Asks for the camera a second time while it is open; there must still be only one.
    send(events::camera_hit);
    EXPECT_EQ(findAll("camera").size(), 1u);
    EXPECT_DOUBLE_EQ(get("button_lamp")->y, lampY - 0.3 * screen().H);
    EXPECT_FALSE(sees("button_left"));
    EXPECT_THROW(tap("button_paint"), Blunder);

    tap("button_close");
    EXPECT_DOUBLE_EQ(get("button_lamp")->y, lampY);
    EXPECT_TRUE(sees("button_left"));
    // An equal count means that every listener the camera added has gone with it. One left behind
    // would answer again on each later visit.
    EXPECT_EQ(census().listeners, listeners);
}

TEST_F(Pages, APhotoIsSavedMailedAndShared) {
    settings.STORE_LINK = "https://example.org/quillop";
    startWith([](PetData& pet) { pet.level = 7; });
    tap("button_camera");
    tap("button_save");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title, "Success!");
    answer("OK");
    tapAndWait("button_send");
    tapAndWait("button_share");

    const auto& native = machine.native;
    EXPECT_FALSE(alert());
    // Saving, sending and sharing each put one picture into the album.
    ASSERT_EQ(native.album.size(), 3u);
    // The photo has to carry the name and the level, and the level was set to 7 to be
    // recognisable. The alert that reports the success must not be in the picture.
    EXPECT_TRUE(showsText(native.album[0], "Marfy") && showsText(native.album[0], "7"));
    EXPECT_FALSE(showsText(native.album[0], "Success!"));
    ASSERT_EQ(native.mails.size(), 1u);
    EXPECT_THAT(native.mails[0].body, testing::EndsWith("Quillop!\n https://example.org/quillop"));
    // The mail names its picture by a key, under which the written one is looked up.
    EXPECT_EQ(native.pictures.at(native.mails[0].attachment), native.album[2]);
    EXPECT_EQ(heard("postOnWall"), 1);
}

TEST_F(Pages, APhotoThatCannotBeWrittenIsNoSuccessAndIsNotMailed) {
    start();
    machine.native.canSave = false;
    tap("button_camera");
    tap("button_save");
    ASSERT_TRUE(alert());
    EXPECT_THAT(alert()->message, testing::HasSubstr("could not be saved"));
    answer("OK");
    tapAndWait("button_send");
    EXPECT_TRUE(machine.native.mails.empty());
    // Saving and sending both ran while nothing could be written, and one error is expected for
    // the two together.
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Pages, AMailThatCannotBeOpenedIsSaidSo) {
    start();
    machine.native.canMail = false;
    tap("button_camera");
    tapAndWait("button_send");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title, "Sorry!");
    EXPECT_THAT(alert()->message, testing::HasSubstr("mail"));
    answer("OK");
    // The failure only raises an alert; the camera stays open so that the player can go on.
    EXPECT_TRUE(sees("camera"));
}

TEST_F(Pages, ButtonsWithoutALinkAreNotShown) {
    start();
    EXPECT_FALSE(sees("button_more_games"));
    tapAndWait("button_menu");
    EXPECT_FALSE(sees("button_share"));
    EXPECT_TRUE(sees("button_options"));
}

TEST_F(Pages, OptionsOutliveARestart) {
    start();
    tapAndWait("button_menu");
    tap("button_options");
    tap("button_sound");
    tap("button_alerts");

    restart();
    tapAndWait("button_menu");
    tap("button_options");
    // Music was not touched and serves as the control: its tick shows that the other two are off
    // by choice and not by a failed load.
    EXPECT_TRUE(isTicked("button_music"));
    EXPECT_FALSE(isTicked("button_sound") || isTicked("button_alerts"));
    // The saved choice must also reach the sound channels at the start, not just the tick in the
    // menu.
    EXPECT_EQ(machine.audio.channels.at(3).volume, 0);
}

TEST_F(Pages, TheHelpTurnsBothWaysAndTheShareButtonOpensItsLink) {
    settings.DEMO_BUTTON_LINK = "https://example.org/share";
    start();
    tapAndWait("button_menu");
    tap("button_help");
    // Going back from the first page wraps round to the eighth. The two steps forward then pass
    // from 8 to 1 and on to 2.
    tap("button_previous");
    EXPECT_TRUE(sees("frame8"));
    tap("button_next");
    tap("button_next");
    EXPECT_TRUE(sees("frame2"));
    // The help lies over the menu, so the button beneath can be tapped only after closing it.
    EXPECT_THROW(tap("button_share"), Blunder);
    tap("button_close_help");
    tap("button_share");
    EXPECT_THAT(machine.native.links, ElementsAre("https://example.org/share"));
}

TEST_F(Pages, TheMenuFinishesItsSlidesAndSharesTheRoomWithNoOtherPanel) {
    start();
    tap("button_menu");
    // The menu is still sliding in here. Neither this request nor the two that follow may cut the
    // slide short or open a second panel.
    send(events::close_menu);
    send(events::camera_hit);
    send(events::wardrobe_hit);
    wait(1s);
    EXPECT_FALSE(sees("camera") || sees("wardrobe"));

    forgetEvents();
    tap("button_close_menu");
    send(events::menu_hit);
    // The pet may be touched again only when the menu has slid out completely, and just once,
    // although the menu was asked for again on its way.
    EXPECT_EQ(heard("enable_pet_touch"), 0);
    wait(1s);
    EXPECT_EQ(heard("enable_pet_touch"), 1);

    tap("button_wardrobe");
    // The rule holds the other way round too: with the wardrobe open, the menu is refused.
    send(events::menu_hit);
    wait(1s);
    EXPECT_FALSE(sees("bedroom_menu"));
}

}  // namespace
}  // namespace player
