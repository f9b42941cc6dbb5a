/*
 * Feeds a bare stage with time, touches and keys and checks how its parts act together: frame
 * events and timelines, removal of objects from within their own callbacks, the way of a tap
 * through layers, the flat list of drawings, alerts and text fields. The tests decide how much
 * time passes, so they can expect exact counts and positions. The aliases all name one fixture and
 * serve to group the tests.
 */
#include <gmock/gmock.h>

#include "engine/bare_stage.hpp"
#include "engine/native/text_field.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Timing = BareStage;
using Input = BareStage;
using Removal = BareStage;
using Dialogs = BareStage;
using Flattening = BareStage;

TEST_F(Timing, TicksAndChainsKeepTimeWhateverTheDisplayDoes) {
    int ticks = 0, beats = 0;
    stage.events.listen(events::enterFrame, [&] { ++ticks; });
    timeline.play(Sequence().wait(30ms).wait(20ms).then([&] { ++beats; }).repeat());
    // Frames of 13 ms and 7 ms alternate, so 1000 of them make 10 s: 300 ticks at 30 a second, and
    // 200 rounds of the 50 ms chain.
    for (int frame = 0; frame < 1000; ++frame) stage.advance(frame % 2 ? 7ms : 13ms);
    EXPECT_EQ(ticks, 300);
    EXPECT_EQ(beats, 200);
    // A very long frame is not made up for tick by tick: the hour brings just 4 more.
    stage.advance(1h);
    EXPECT_EQ(ticks, 304);
}

TEST_F(Timing, APausedTweenGoesOnFromWhereItStood) {
    const auto box = square(root, {});
    bool isDone = false;
    timeline.to(box, {.x = 100, .time = 1s}, [&] { isDone = true; });
    wait(250ms);
    timeline.pause();
    wait(5s);
    // A quarter of the 1 s tween had run before the pause, and the 5 s spent paused add nothing.
    EXPECT_DOUBLE_EQ(box->x, 25);
    timeline.resume();
    // This makes 990 ms of running time, so the tween is still 10 ms short of its end.
    wait(740ms);
    EXPECT_FALSE(isDone);
    wait(10ms);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(box->x, 100);
}

TEST_F(Removal, EndsEverythingThatHangsOnTheObjectEvenFromItsOwnHandler) {
    const auto group = root.add();
    const auto box = square(*group, {50, 50});
    std::vector<std::string> calls;
    timeline.to(box, {.x = 60, .time = 100ms}, [&] { calls.push_back("tween"); });
    stage.physics.addBody(box, {});
    box->onTap([&] {
        // Takes the box away with its group while the box's own tap handlers are being called. The
        // second handler must then stay silent, and the tween and the body must end with the box.
        group.remove();
        calls.push_back("first");
    });
    box->onTap([&] { calls.push_back("second"); });
    tap({50, 50});
    wait(1s);
    EXPECT_THAT(calls, ElementsAre("first"));
    EXPECT_FALSE(box);
    // The handle of a removed group can still be used, but adding to it yields an empty handle.
    EXPECT_FALSE(group->add());
    EXPECT_EQ(stage.physics.bodyCount(), 0u);
}

TEST_F(Removal, IsSafeInsideAContact) {
    const auto floor = square(root, {100, 300});
    const auto stone = square(root, {100, 100});
    stage.physics.addBody(floor, {.type = Body::Type::fixed});
    stage.physics.addBody(stone, {});
    stage.physics.setGravity({0, 20});
    stage.physics.start();
    // The handler runs while the physics reports the contact, and there it both removes one of the
    // two touching objects and stops the simulation.
    stage.events.listen(events::collision, [&] {
        stone.remove();
        stage.physics.stop();
    });
    wait(2s);
    EXPECT_FALSE(stone);
    // A removed object's handle tests false, yet its last position can still be read: about 40
    // above the floor's 300.
    EXPECT_NEAR(stone->y, 260, 10);
}

TEST_F(Input, ATapGoesDownUntilItIsConsumedPastWhatCannotBeTouched) {
    std::vector<std::string> calls;
    // Each call puts one more group over the same spot. The tap meets them from the last added
    // back to the first.
    const auto add = [&](const char* name, bool consumes) {
        const auto group = root.add();
        square(*group, {50, 50});
        group->onTap([&calls, name, consumes] {
            calls.push_back(name);
            return consumes;
        });
        return group;
    };
    add("beneath", false);
    add("consumer", true)->alpha = kUnseenAlpha;
    add("passer", false);
    add("hidden", true)->isVisible = false;
    add("clear", true)->alpha = 0;
    add("deaf", true)->takesInput = false;
    add("clipped", true)->clip = Box{0, 0, 40, 40};
    tap({50, 50});
    // The tap at 50 misses the group clipped at 40 and skips the deaf, clear and hidden ones. The
    // passer returns false and lets it through; the consumer returns true, so it never gets to the
    // one beneath.
    EXPECT_THAT(calls, ElementsAre("passer", "consumer"));
    EXPECT_EQ(stage.frame().drawings.size(), 4u);
}

TEST_F(Flattening, ListsThePicturesThatAClipHidesWithinAScreenTheNextFramesAndAWaitingPanel) {
    const auto window = root.add();
    window->clip = Box{0, 0, 320, 100};
    const auto place = [&](Group& parent, const std::string& file, Vec2 centre) {
        parent.add<Image>(file, Size{40, 40})->moveTo(centre);
    };
    // The clip ends at y 100. The picture at 50 is drawn, the one at 150 is near enough to be
    // upcoming, and the one at 700 is in neither list.
    place(*window, "shown.png", {50, 50});
    place(*window, "next.png", {50, 150});
    place(*window, "far.png", {50, 700});
    const auto hidden = window->add();
    hidden->isVisible = false;
    place(*hidden, "unseen.png", {50, 150});
    const auto panel = root.add();
    panel->moveTo({0, 600});
    place(*panel, "below.png", {50, 50});
    const auto animation = root.add();
    // With this flag a hidden child counts as a frame still to come, so frames 1 and 3 are
    // upcoming while frame 2 is drawn.
    animation->showsChildrenInTurn = true;
    for (const char* file : {"frame1.png", "frame2.png", "frame3.png"}) {
        place(*animation, file, {200, 300});
    }
    animation->children()[0]->isVisible = false;
    animation->children()[2]->isVisible = false;
    // Without such a flag a hidden picture is not expected to appear, so off.png is in neither
    // list.
    for (Group* plain : {&root, &*window}) {
        place(*plain, "off.png", {200, 50});
        plain->children().back()->isVisible = false;
    }
    // A panel that waits hidden to be opened, on the screen or just below it.
    for (const double y : {0.0, 600.0}) {
        const auto waiting = root.add();
        waiting->isVisible = false;
        // Marks the hidden panel as one that may open soon, so its pictures are listed as
        // upcoming. The closed group inside it is hidden by itself and has no such flag, so it
        // stays out.
        waiting->showsNext = true;
        waiting->moveTo({0, y});
        place(*waiting, "waiting.png", {100, 100});
        const auto closed = waiting->add();
        closed->isVisible = false;
        place(*closed, "closed.png", {100, 100});
        const auto masked = waiting->add();
        masked->mask = Group::Mask{"mask.png", {40, 40}};
        place(*masked, "masked.png", {100, 100});
    }

    const Frame frame = stage.frame();
    const auto files = [](const std::vector<Drawing>& drawings) {
        std::vector<std::string> names;
        for (const Drawing& drawing : drawings) {
            names.push_back(std::get<PictureLook>(drawing.look).file);
        }
        return names;
    };
    EXPECT_THAT(files(frame.drawings), ElementsAre("shown.png", "frame2.png"));
    EXPECT_THAT(files(frame.upcoming),
                ElementsAre("next.png", "below.png", "frame1.png", "frame3.png", "waiting.png",
                            "masked.png", "waiting.png", "masked.png"));

    // They do not change the look.
    Frame same = frame;
    // Two frames are equal whatever their upcoming lists hold, so a change in what is merely
    // expected does not make a frame look new.
    same.upcoming.clear();
    EXPECT_EQ(same, frame);
}

TEST_F(Input, ADragThatComesBackIsNoTapAndTheFocusKeepsTheTouch) {
    const auto box = square(root, {50, 50});
    int touches = 0, taps = 0;
    box->onTap([&] { ++taps; });
    box->onTouch([&] {
        // With the focus the box goes on hearing the touch after the finger has left it for (200,
        // 200).
        stage.setFocus(box);
        ++touches;
    });
    stage.touch(TouchPhase::began, {50, 50});
    stage.touch(TouchPhase::moved, {200, 200});
    stage.touch(TouchPhase::ended, {50, 50});
    tap({200, 200});
    // These are the began, moved and ended of the drag. The later tap at (200, 200) adds none, so
    // the focus does not outlast its touch.
    EXPECT_EQ(touches, 3);
    EXPECT_EQ(taps, 0);
}

TEST_F(Input, AButtonThatWaitsToSettleTakesTapsOnceItHasStoodStillWhereverItStands) {
    // Each parent is made only when its round begins, so the cover is not there yet while the
    // button on the stage is tried.
    const std::vector<std::pair<const char*, std::function<Group&()>>> places = {
        {"on the stage", [this]() -> Group& { return *root.add(); }},
        {"on a cover", [this]() -> Group& { return *stage.newCover(); }},
    };
    for (const auto& [place, makeParent] : places) {
        SCOPED_TRACE(place);
        int taps = 0;
        const auto button = square(makeParent(), {50, 50});
        button->waitsToSettle = true;
        button->onTap([&] { ++taps; });
        tap({50, 50});
        EXPECT_EQ(taps, 0) << "just come";
        wait(TouchRouter::kSettleTime + 50ms);
        tap({50, 50});
        // A second tap straight after the first counts too: being tapped does not start the wait
        // again.
        tap({50, 50});
        EXPECT_EQ(taps, 2) << "settled";
        button->parent()->remove();
    }
}

TEST_F(Dialogs, AlertsAreModalQueuedAndAnsweredByKeys) {
    int taps = 0;
    square(root, {20, 20})->onTap([&] { ++taps; });
    std::vector<std::string> accepted;
    for (const char* title : {"one", "two"}) {
        stage.alerts.show({title, "", {"No", "Yes"}, 1, [&, title] { accepted.push_back(title); }});
    }
    // The alert keeps this tap from the square. Escape then closes "one" without its callback,
    // "two" moves up, and enter accepts it, so only the second tap gets through.
    tap({20, 20});
    stage.press(Key::escape);
    EXPECT_EQ(stage.alerts.current()->title, "two");
    stage.press(Key::enter);
    tap({20, 20});
    EXPECT_THAT(accepted, ElementsAre("two"));
    EXPECT_EQ(taps, 1);
}

TEST_F(Dialogs, AnAlertBreaksItsMessageIntoEvenLines) {
    // Some 1.5 lines at the card's full width: two lines of some 0.75 each read better.
    const std::string message(40, 'm');
    stage.alerts.show({"Title", message, {"Okay"}, 0, [] {}});
    Handle<Text> shown;
    // The alert's text is not under root, so the whole stage is searched for it.
    stage.everything().forEachDescendant([&](const Handle<Object>& object) {
        if (const auto text = object.as<Text>(); text && text->text() == message) shown = text;
    });
    ASSERT_TRUE(shown);
    const Size oneLine = machine.fonts.measure(message, {.size = shown->style().size});
    // Broken evenly, the 40 letters make two lines of 20, twice as high and half as wide as one
    // line. Filling the first line would give about 27 and 13.
    EXPECT_NEAR(shown->height, 2 * oneLine.height, 0.01);
    EXPECT_NEAR(shown->width, oneLine.width / 2, 1);
}

TEST_F(Dialogs, ATextFieldEditsWholeLettersAndReportsBeingLeftOnce) {
    using enum UserInput::Phase;
    const auto field = stage.newTextField(root, {200, 40}, 20);
    field->moveTo({160, 100});
    std::vector<UserInput::Phase> phases;
    field->listeners().listen(events::userInput,
                              [&](const UserInput& input) { phases.push_back(input.phase); });
    // No field has been tapped yet, so this text goes nowhere and reports no phase.
    stage.type("lost");
    tap({160, 100});
    stage.compose("zo");
    // Typing replaces the composed "zo", and the line break is dropped, which gives "Zoëé". One
    // step left and a backspace then take out the whole ë, though it has two bytes.
    stage.type("Zoë\né");
    stage.press(Key::left);
    stage.press(Key::backspace);
    EXPECT_EQ(field->text(), "Zoé");
    tap({160, 400});
    tap({160, 400});
    // The field is left by the first tap outside it; the second one brings no further ended.
    EXPECT_THAT(phases, ElementsAre(began, editing, editing, ended));
    EXPECT_FALSE(stage.keyboardArea());
}

TEST_F(Dialogs, BackspaceAndDeleteTakeAWholeLetterAsAReaderSeesIt) {
    struct Case {
        const char* typed;
        int stepsBack;
        Key key;
        const char* left;
    };
    const Case cases[] = {
        {"Pierre🇫🇷", 0, Key::backspace, "Pierre"},
        {"🇫🇷🇩🇪", 1, Key::del, "🇫🇷"},
        {"Chef 👨‍🍳", 0, Key::backspace, "Chef "},
        {"👋🏽ok", 2, Key::backspace, "ok"},
        {"e\u0301t", 2, Key::del, "t"},
        {"\u304b\u3099\u3042", 1, Key::backspace, "\u3042"},
    };
    const auto field = stage.newTextField(root, {200, 40}, 20);
    field->moveTo({160, 100});
    tap({160, 100});
    // The steps count whole letters. In the accented e followed by t, two steps lead to the very
    // start, and delete then takes the e together with its accent.
    for (const auto& [typed, stepsBack, key, left] : cases) {
        // Emptying the field does not end the typing, so the one tap before the loop serves all
        // cases.
        field->setText("");
        stage.type(typed);
        for (int step = 0; step < stepsBack; ++step) stage.press(Key::left);
        stage.press(key);
        EXPECT_EQ(field->text(), left) << typed;
    }
}

}  // namespace
}  // namespace engine
