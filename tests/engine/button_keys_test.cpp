// Keys that stand for on-screen buttons.

#include <gmock/gmock.h>

#include "engine/bare_stage.hpp"
#include "engine/native/text_field.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

// Sends a key press and release to a bare stage and checks which on-screen button answers. The key
// carries a list of button names, and an object on the stage with one of those names is treated as
// if a finger had touched it. The fixture makes named buttons that add their name to one shared
// list when tapped, so most tests arrange a scene, send the key and compare that list. The tests
// of held keys watch the touch phases instead.
constexpr std::string_view kNames[] = {"button_close", "button_close_menu"};
constexpr KeyPress kEscape{Key::escape, 27, kNames};

class ButtonKeys : public BareStage {
protected:
    /// A button that counts its taps, at the middle of the screen unless moved.
    Handle<Rect> button(Group& parent, std::string name = "button_close") {
        const auto rect = square(parent, {160, 256});
        rect->name = std::move(name);
        // The name is read when the tap comes, not when the button is made. Returning true
        // consumes the tap.
        rect->onTap([this, rect] {
            tapped.push_back(rect->name);
            return true;
        });
        return rect;
    }

    void tapByKey() {
        stage.press(kEscape);
        stage.release(kEscape.code);
    }

    std::vector<std::string> tapped;
};

TEST_F(ButtonKeys, AButtonAnswersItsKeyOnlyWhileItShowsAndWouldTakeATap) {
    // Each case changes the scene once the button is in place. The first three leave it able to
    // answer, the next seven silence it, and in the last an alert takes the key.
    const std::vector<std::pair<const char*, std::function<void(Group&, Object&)>>> cases = {
        {"shown", [](Group&, Object&) {}},
        {"under a picture that does not listen",
         [](Group& on, Object&) {
             on.add<Image>("cloud.png", Size{100, 100})->moveTo({160, 256});
         }},
        {"settled",
         [this](Group&, Object& it) {
             it.waitsToSettle = true;
             wait(TouchRouter::kSettleTime + 50ms);
         }},
        {"just come", [](Group&, Object& it) { it.waitsToSettle = true; }},
        {"hidden", [](Group&, Object& it) { it.isVisible = false; }},
        {"in a hidden group", [](Group& on, Object&) { on.isVisible = false; }},
        {"clear", [](Group&, Object& it) { it.alpha = 0; }},
        {"locked", [](Group& on, Object&) { on.takesInput = false; }},
        {"covered",
         [this](Group& on, Object&) {
             square(on, {150, 250}, 100)->swallowInput();
         }},
        {"scrolled out of its window",
         [](Group& on, Object&) {
             // The window ends at y 100 while the button stands at y 256.
             on.clip = Box{0, 0, 320, 100};
         }},
        {"behind an alert, which the key answers",
         [this](Group&, Object&) {
             stage.alerts.show({"Sure?", "", {"Okay"}, 0, [this] { tapped.push_back("alert"); }});
         }},
    };
    for (const auto& [situation, arrange] : cases) {
        // The panel goes at the end of each round with all that the case put in it, or an earlier
        // button would answer in a later case.
        const Owned<Group> panel = root.add();
        arrange(*panel, *button(*panel));
        tapByKey();
    }
    EXPECT_THAT(tapped, ElementsAre("button_close", "button_close", "button_close", "alert"));
}

TEST_F(ButtonKeys, TheTopmostOfTheKeysButtonsAnswersAndATypingFieldKeepsTheKey) {
    button(root, "button_close_menu")->moveTo({60, 60});
    button(root)->moveTo({260, 400});
    // Added last, but its name is not in kNames, so the key passes it by and goes to button_close,
    // which was added after button_close_menu.
    button(root, "button_other");
    tapByKey();
    square(root, {260, 400}, 100)->swallowInput();  // It covers the upper button.
    tapByKey();

    const auto field = stage.newTextField(root, {200, 40}, 20);
    field->moveTo({160, 150});
    tap({160, 150});
    // The field is being typed in, so escape closes the keyboard. The button at (60, 60) is still
    // uncovered but hears nothing.
    tapByKey();
    EXPECT_THAT(tapped, ElementsAre("button_close", "button_close_menu"));
    EXPECT_FALSE(stage.keyboardArea());
}

TEST_F(ButtonKeys, AHeldKeyHoldsATouchButtonApartFromTheFinger) {
    const auto steer = square(root, {60, 400});
    steer->name = "button_close";
    std::vector<TouchPhase> phases;
    steer->onTouch([&](const Touch& touch) {
        stage.setFocus(steer);
        phases.push_back(touch.phase);
        return true;
    });
    int fingerTaps = 0;
    square(root, {260, 400})->onTap([&] { ++fingerTaps; });

    stage.press(kEscape);
    stage.press(kEscape);  // Held, it does not press again.
    // The key's touch has the focus on the other button, and the finger's tap must still reach
    // this one.
    tap({260, 400});
    stage.release(kEscape.code);
    stage.press(kEscape);
    stage.newCover();  // What covers the game lets go of the held keys.
    EXPECT_THAT(phases, ElementsAre(TouchPhase::began, TouchPhase::ended, TouchPhase::began,
                                    TouchPhase::cancelled));
    EXPECT_EQ(fingerTaps, 1);
}

TEST_F(ButtonKeys, AButtonCoveredWhileItsKeyIsDownHearsTheTouchEndButIsNotTapped) {
    const auto it = button(root);
    int ends = 0;
    it->onTouch([&](const Touch& touch) { ends += touch.phase == TouchPhase::ended; });
    stage.press(kEscape);
    square(root, {160, 256}, 100)->swallowInput();
    // The touch that began on the button still ends there, but the cover that came in between
    // keeps it from counting as a tap.
    stage.release(kEscape.code);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(tapped, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
