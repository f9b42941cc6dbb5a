// The listener registry, and the objects that the factory builds.

#include "game/utility/animation.hpp"
#include "game/utility/bottom_panel.hpp"
#include "game/utility/custom_scroll_view.hpp"
#include "game/utility/widgets/draggable.hpp"
#include "game/utility/widgets/sprite.hpp"
#include "play/play_test.hpp"

namespace player {
namespace {

const std::string kPicture = "assets/images/buttons_other/Coin1.png";

// Starts the app before each test body. build() and buildList() then put objects straight under
// the stage's root, where the tests find them by name or by position.
class Widgets : public PlayTest {
protected:
    Widgets() { start(); }

    /// In the middle of the screen, named "it", and sending "hit".
    Handle<Object> build(std::string type, LayoutRecord record = {}) {
        // The record is a copy, and the fields set below override the caller's. Others, such as
        // key, hitbox or sequences, pass through.
        record.name = "it";
        record.type = std::move(type);
        record.dispatch = "hit";
        // One picture fills every file field, so a type finds its file whichever of them it reads.
        record.filename = record.toggleOn = record.toggleOff = record.checkFile = kPicture;
        record.touchedFile = record.untouchedFile = kPicture;
        record.width = record.height = record.checkWidth = record.checkHeight = 200;
        // A two_state_button gets its place in points, the other types as a fraction of the
        // screen. The test reads record.type because type has been moved from.
        record.xPos = record.yPos = record.type == "two_state_button" ? 150 : 0.3;
        return app().factory.createObject(record, stage().root());
    }

    // Cells are centred 100 apart from {150, 150}. Ten across span 9 * 100 + 95.2 = 995.2, ten
    // down span 1000; the scrolling limits expected in the tests come from these lengths.
    Handle<CustomScrollView> buildList(CustomScrollView::Axis axis, int cells) {
        const auto list = stage().root().add<CustomScrollView>(stage(), axis);
        const Vec2 pitch = axis == CustomScrollView::Axis::vertical ? Vec2{0, 100} : Vec2{100, 0};
        for (int i = 0; i < cells; ++i) {
            app().factory.newUnseenRect(*list, {95.2, 100}, Vec2{150, 150} + pitch * i);
        }
        return list;
    }
};

TEST_F(Widgets, TheRegistryRefusesADuplicateAndRemovesByTagOrName) {
    int calls = 0;
    // The third field is left empty and the last is the tag, by which removeAllEvents finds the
    // record.
    ListenerRecord record{"ping", makeListener<NoPayload>([&] { ++calls; }), {}, "one"};
    const auto callsOfPing = [&] {
        send(Event<>{"ping"});
        // Hands back the count and clears it, so each call reports its own send and nothing
        // earlier.
        return std::exchange(calls, 0);
    };
    send(game::events::addEvent, {record});
    send(game::events::addEvent, {record});
    // The same name under another tag is a separate entry, so two calls are expected: one for
    // "one", whose second copy was refused, and one for "two".
    record.tag = "two";
    send(game::events::addEvent, {record});
    EXPECT_EQ(callsOfPing(), 2);
    send(game::events::removeAllEvents, {"one"});
    EXPECT_EQ(callsOfPing(), 1);
    send(game::events::removeEvent, {"ping"});
    EXPECT_EQ(callsOfPing(), 0);
}

TEST_F(Widgets, EachKindOfButtonSendsItsEventAndOnlyATickBoxLetsTheTapThrough) {
    int tapsBeneath = 0;
    // Larger than the screen and added before the buttons, so it lies beneath each of them and
    // counts the taps that they let through.
    app().factory.newUnseenRect(stage().root(), {2000, 2000})->onTap([&] { ++tapsBeneath; });
    // Each row gives the type, the number of "hit" events for one tap, and the taps that reach the
    // rectangle. A one_state_touch sends two events and, like check_button, lets the tap through.
    const std::tuple<const char*, int, int> cases[] = {
        {"one_state_button", 1, 0}, {"rect_one_state_button", 1, 0}, {"toggle_button", 1, 0},
        {"two_state_button", 1, 0}, {"input_net_image", 0, 0},       {"input_net", 0, 0},
        {"check_button", 1, 1},     {"one_state_touch", 2, 1},
    };
    for (const auto& [type, events, taps] : cases) {
        const Owned<Object> button = build(type, {.key = "alerts"});
        forgetEvents();
        tap("it");
        EXPECT_EQ(heard("hit"), events) << type;
        EXPECT_EQ(std::exchange(tapsBeneath, 0), taps) << type;
    }
    // A new game has alerts on and each button was given that key, so the option is off only after
    // an odd number of flips.
    EXPECT_FALSE(saves().getOptionData().alerts);
}

TEST_F(Widgets, ADraggableGoesBackAndASpawnersCloneGoesAway) {
    const auto tool = build("draggable").as<Draggable>();
    const Vec2 home = tool->position();
    press("it");
    moveTo(home + Vec2{40, 0});
    EXPECT_NEAR(tool->x, home.x + 40, 1e-9);
    release();
    EXPECT_EQ(tool->position(), home);
    tool->disabled = true;
    // Being disabled, the tool must not send another stop_drag: the count of 1 below is still that
    // of the first release.
    drag("it", {});
    EXPECT_EQ(heard("stop_drag"), 1);
    // Otherwise two objects would be named "it" once the spawner is built.
    tool.remove();

    build("draggable_spawner", {.hitbox = {{.width = 10, .height = 10}},
                                .clone = {{.name = "clone", .filename = kPicture}}});
    press("it");
    moveTo({200, 200});
    EXPECT_NEAR(get("clone")->x, 200, 1e-9);
    release();
    // Counted over the whole test: one from the draggable and one from the clone.
    EXPECT_EQ(heard("stop_drag"), 2);
    EXPECT_FALSE(find("clone"));
}

TEST_F(Widgets, APictureWithAHitboxStandsWhereItsLayoutFractionsPutIt) {
    const auto expectAt = [](const Handle<Object>& object, Vec2 place) {
        EXPECT_NEAR(object->contentBounds().centre().x, place.x, 1e-9);
        EXPECT_NEAR(object->contentBounds().centre().y, place.y, 1e-9);
    };
    // A hitbox is placed in points, not in fractions: its centre is expected at {20, 10} itself.
    const LayoutRecord hitbox{.xPos = 20, .yPos = 10, .width = 10, .height = 10};
    const auto still = build("hitbox_object", {.hitbox = {hitbox}}).as<HitboxObject>();
    expectAt(still->image, screen().at(0.3, 0.3));
    expectAt(still->hitbox, {20, 10});
    still.remove();

    const LayoutRecord picture{.name = "clone",
                               .filename = kPicture,
                               .xPos = 0.5,
                               .yPos = 0.25,
                               .width = 50,
                               .height = 50};
    build("draggable_spawner", {.hitbox = {hitbox}, .clone = {picture}});
    press("it");
    const auto clone = get("clone").as<HitboxObject>();
    // The clone follows the pointer, so its picture is checked relative to its hitbox. The
    // distance is that between their layout places: on a 320 by 512 screen, {160, 128} - {20, 10}
    // = {140, 118}.
    expectAt(clone->image,
             clone->hitbox->contentBounds().centre() + screen().at(0.5, 0.25) - Vec2{20, 10});
    release();
}

TEST_F(Widgets, ACountedAnimationEndsOnceHoweverOftenItIsStarted) {
    LayoutRecord record = coinAnimation(100);
    record.name = "spin";
    record.loop_count = 2;
    const auto spin = app().factory.createObject(record, stage().root()).as<FrameAnimation>();
    spin->play();
    wait(40ms);
    // Must not start the count again. The two loops last 600 ms from the first play(), so Coin8
    // still shows at 40 + 559 = 599 ms and is gone 1 ms later; a restart here would put the end at
    // 640 ms.
    spin->play();
    EXPECT_TRUE(find("spin>Coin2.png"));
    wait(559ms);
    EXPECT_TRUE(find("spin>Coin8.png"));
    wait(1ms);
    EXPECT_FALSE(find("spin>Coin8.png"));
    // Started again and removed at once, it must not send a second end_spin during the long wait.
    spin->play();
    spin.remove();
    wait(1s);
    EXPECT_EQ(heard("end_spin"), 1);
}

TEST_F(Widgets, ASpriteBouncesThroughItsSheet) {
    const auto sprite =
        build("multi_action_sheet",
              {.sheetFrames = {{0, 0, 1, 1}, {1, 0, 2, 1}, {2, 0, 3, 1}},
               .sequences = {{.count = 3, .delay = 300ms, .loopDirection = "bounce"}}})
            .as<Sprite>();
    sprite->play();
    // The delay covers the whole sequence: three frames in 300 ms make 100 ms each. The left edge
    // of the source tells which frame shows, and bouncing turns back at frame 2 without showing it
    // twice.
    for (const double left : {0, 1, 2, 1, 0}) {
        EXPECT_EQ(sprite->source->xMin, left);
        wait(100ms);
    }
}

TEST_F(Widgets, APanelThatLeavesTheStageLetsGoOfTheLockWhoeverStillHoldsIt) {
    // Outlives the inner scope, so a handle to the panel is still held when the lock is checked.
    Handle<BottomPanel> kept;
    for (const bool isClosing : {false, true}) {
        {
            const Owned<BottomPanel> panel =
                stage().root().add<BottomPanel>(app(), "scenes/bedroom_options");
            // On the second pass this also needs the lock to have been let go after the first.
            ASSERT_TRUE(panel->tryOpen());
            wait(1s);
            // There is no wait after close(), so the panel leaves while it is still closing.
            if (isClosing) panel->close();
            kept = panel;
        }
        EXPECT_FALSE(app().panelLock.isHeld()) << (isClosing ? "closing" : "open");
    }
}

TEST_F(Widgets, AHorizontalListSettlesOnACellInTheDirectionOfTheLastMove) {
    const auto list = buildList(CustomScrollView::Axis::horizontal, 10);
    // Both arguments are distances from the point of the press, not from each other.
    const auto settlesAt = [&](double first, double second) {
        // Each case starts at 0, whatever the one before it left.
        list->scrollToStart();
        pressAt({250, 150});
        moveTo({250 + first, 150});
        moveTo({250 + second, 150});
        release();
        wait(300ms);
        return list->x;
    };
    // Cells are 100 apart. At -130 after moving left, the list goes on to -200; at the same -130
    // after turning back from -150, it returns to -100.
    EXPECT_NEAR(settlesAt(-100, -130), -200, 1e-6);
    EXPECT_NEAR(settlesAt(-150, -130), -100, 1e-6);
    EXPECT_NEAR(settlesAt(10, 60), 0, 1e-6);
    // Far past the end, the list stops where its last cell ends at 95% of the width: 304 - 995.2 =
    // -691.2.
    EXPECT_NEAR(settlesAt(-100, -5000), 0.95 * 320 - 995.2, 1e-6);
}

TEST_F(Widgets, AVerticalListStaysInItsBoundsAndAShortOneAtZero) {
    // The view counts as 0.7 * 512 = 358.4 high. Ten cells of 100 can move to 358.4 - 1000 =
    // -641.6, while two fill just 200 and leave nothing to scroll.
    for (const auto& [cells, lowest] : {std::pair{10, 0.7 * 512 - 1000}, {2, 0}}) {
        const Owned<CustomScrollView> list = buildList(CustomScrollView::Axis::vertical, cells);
        swipe({150, 150}, {150, 400});
        EXPECT_EQ(list->y, 0);
        swipe({150, 150}, {150, -2000});
        EXPECT_NEAR(list->y, lowest, 1e-6);
    }
}

TEST_F(Widgets, TheWheelMovesAListWithinItsBoundsAndAHorizontalOneACellANotch) {
    const Owned<Rect> background =
        app().factory.newUnseenRect(stage().root(), {320, 512}, {160, 256});
    const Owned<CustomScrollView> across = buildList(CustomScrollView::Axis::horizontal, 10);
    // The list is asked for through a function, and turns over the background go to whichever list
    // it returns.
    scrollFromBackground(*background, [&] { return Handle<CustomScrollView>(across); });
    const auto settlesAt = [&](double notches, Vec2 over) {
        stage().turnWheel(over, notches);
        wait(300ms);
        return across->x;
    };
    EXPECT_NEAR(settlesAt(-1, {150, 150}), -100, 1e-6);
    EXPECT_NEAR(settlesAt(-1, {150, 400}), -200, 1e-6);  // Over the background.
    EXPECT_NEAR(settlesAt(1, {150, 150}), -100, 1e-6);
    EXPECT_NEAR(settlesAt(-100, {150, 150}), 0.95 * 320 - 995.2, 1e-6);
    EXPECT_NEAR(settlesAt(100, {150, 150}), 0, 1e-6);

    const Owned<CustomScrollView> down = buildList(CustomScrollView::Axis::vertical, 10);
    down->x = 400;  // Beside the other list, off the screen.
    const auto restsAt = [&](double notches) {
        // The cells are centred on x = 150, so moving the list by 400 puts them under 550.
        stage().turnWheel({550, 150}, notches);
        // Read without a wait: a vertical list moves at once, whereas the horizontal one gets 300
        // ms to settle on a cell.
        return down->y;
    };
    EXPECT_LT(restsAt(-1), 0);
    EXPECT_EQ(restsAt(3), 0);
    EXPECT_NEAR(restsAt(-100), 0.7 * 512 - 1000, 1e-6);
}

}  // namespace
}  // namespace player
