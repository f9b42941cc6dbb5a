/*
 * Hands made-up SDL events straight to Input::handle() and watches what reaches the stage: taps
 * and touch phases on named buttons, wheel turns on the object under the pointer, and letters in a
 * focused text field. Nothing passes through SDL's event queue, and the window is offscreen. A
 * press takes a key-down and a key-up event, and text may first be composed and then committed.
 */
#include "platform/driver/input.hpp"

#include <gmock/gmock.h>

#include "engine/bare_stage.hpp"
#include "engine/native/text_field.hpp"
#include "platform/render/typesetter.hpp"

namespace platform {
namespace {

using namespace engine;
using testing::ElementsAre;

class InputTest : public BareStage {
protected:
    /// The content area shows at twice its size, between bands that are 80 wide.
    InputTest() { SDL_SetWindowSize(&window.handle(), 800, 1024); }

    /// Counts its taps in `tapped`.
    Handle<Rect> button(std::string name) {
        // The middle of the 320 by 512 stage.
        const auto rect = square(root, {160, 256});
        rect->name = std::move(name);
        rect->onTap([this, rect] {
            tapped.push_back(rect->name);
            return true;
        });
        return rect;
    }

    // Fields not named here are zero. A repeat other than 0 marks the key-down events that SDL
    // sends while a key stays held.
    void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        input.handle({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}});
    }

    // Both halves are needed, as the button counts its tap when the key is let go.
    void stroke(SDL_Keycode code) {
        key(SDL_KEYDOWN, code);
        key(SDL_KEYUP, code);
    }

    // Comes before input, which is built from it.
    Window window = Window::offscreen();
    Input input{window, stage};
    std::vector<std::string> tapped;
};

TEST_F(InputTest, EachKeyPressesTheButtonsThatItStandsFor) {
    const std::pair<SDL_Keycode, const char*> bindings[] = {
        {SDLK_LEFT, "button_left"},         {SDLK_RIGHT, "button_right"},
        {SDLK_SPACE, "button_fire"},        {SDLK_ESCAPE, "button_close"},
        {SDLK_ESCAPE, "button_close_menu"}, {SDLK_ESCAPE, "button_close_options"},
        {SDLK_ESCAPE, "button_close_help"},
    };
    for (const auto& [code, name] : bindings) {
        // One button at a time, so that Escape, which stands for four names, is checked for each
        // of them alone.
        const engine::Owned<Rect> bound = button(name);
        stroke(code);
        EXPECT_THAT(tapped, ElementsAre(name)) << name;
        tapped.clear();
    }
    // With all the buttons on the stage together, a key outside the table has every chance to
    // press one, and must not.
    for (const auto& [code, name] : bindings) button(name);
    for (SDL_Keycode other : {SDLK_RETURN, SDLK_UP, SDLK_DOWN, SDLK_a, SDLK_BACKSPACE}) {
        stroke(other);
    }
    EXPECT_THAT(tapped, testing::IsEmpty());
}

TEST_F(InputTest, AKeyHeldDownHoldsItsButtonUntilItIsLetGo) {
    const auto steer = button("button_left");
    std::vector<TouchPhase> phases;
    steer->onTouch([&](const Touch& touch) { phases.push_back(touch.phase); });
    key(SDL_KEYDOWN, SDLK_LEFT);
    // Repeats must not begin another touch: the phases still hold a single began.
    key(SDL_KEYDOWN, SDLK_LEFT, 1);
    key(SDL_KEYDOWN, SDLK_LEFT, 1);
    EXPECT_THAT(phases, ElementsAre(TouchPhase::began));
    key(SDL_KEYUP, SDLK_LEFT);
    EXPECT_THAT(phases, ElementsAre(TouchPhase::began, TouchPhase::ended));
    EXPECT_THAT(tapped, ElementsAre("button_left"));
}

TEST_F(InputTest, TheWheelTurnsWhatIsUnderThePointer) {
    std::vector<WheelTurn> turns;
    square(root, {100, 50})->listeners().listen(events::wheel, [&](const WheelTurn& turn) {
        turns.push_back(turn);
        return true;
    });
    const auto turn = [&](float up, float right, Uint32 direction, int x) {
        // Wheel events carry the pointer in window pixels, which Input has to turn into places on
        // the stage.
        input.handle({.wheel = {.type = SDL_MOUSEWHEEL,
                                .direction = direction,
                                .preciseX = right,
                                .preciseY = up,
                                .mouseX = x,
                                .mouseY = 100}});
    };
    turn(1, 0, SDL_MOUSEWHEEL_NORMAL, 280);
    // A flipped direction reverses the sign, so -2 arrives as 2 notches.
    turn(-2, 0, SDL_MOUSEWHEEL_FLIPPED, 280);
    // A turn to the right counts as a turn down: 0.5 arrives as -0.5.
    turn(0, 0.5f, SDL_MOUSEWHEEL_NORMAL, 280);
    turn(1, 0, SDL_MOUSEWHEEL_NORMAL, 700);  // Over nothing.
    ASSERT_EQ(turns.size(), 3u);
    // The middle of the pointer's pixel, less the band, at half the size: (280.5 - 80) / 2 =
    // 100.25 and 100.5 / 2 = 50.25.
    EXPECT_EQ(turns[0].position, (Vec2{100.25, 50.25}));
    EXPECT_EQ(turns[0].notches, 1);
    EXPECT_EQ(turns[1].notches, 2);
    EXPECT_EQ(turns[2].notches, -0.5);
}

// An input method's letters come as SDL's editing events while composed, a long composition in an
// event that holds it whole, then as text once committed, in parts of a few bytes, into a field
// that keeps only the letters its fonts can draw: the game's own fonts.
TEST(InputMethodTest, ShowsTheLettersBeingComposedAndKeepsThemOnceCommitted) {
    struct Case {
        std::vector<const char*> composing;
        std::vector<const char*> committed;
    };
    // The last composition is 11 letters of 3 bytes, 33 in all, too long for the 32 bytes of a
    // plain editing event. It is committed in parts of 15 and 18 bytes.
    const Case cases[] = {
        {{"k", "か", "かn", "かな"}, {"かな"}},
        {{"に", "にほん", "日本"}, {"日本"}},
        {{"カ", "カタ", "カタカナ"}, {"カタカナ"}},
        {{"e", "é"}, {"é"}},
        {{"にほんご", "にほんごをにゅうりょく"}, {"にほんごを", "にゅうりょく"}},
    };
    player::RecordingLog log;
    DiskFiles files{player::builtResources(), "", log};
    Typesetter fonts{files, log};
    player::TempFolder folder;
    player::HeadlessDevice machine{folder.path(), {.fonts = &fonts}};
    Stage stage{machine.device, {320, 512}};
    Window window = Window::offscreen();
    Input input{window, stage};
    const auto field = stage.newTextField(stage.root(), {200, 40}, 20);
    // Letters go to the field that has the focus, so this must come before the first event.
    stage.setKeyboardFocus(field);
    // Reads the label that is drawn, which includes letters still being composed; field->text()
    // holds the committed ones alone.
    const auto shown = [&] {
        std::string text;
        field->forEachDescendant([&](const Handle<Object>& object) {
            if (const auto label = object.as<Text>()) text = label->text();
        });
        return text;
    };
    const auto compose = [&](const char* letters) {
        SDL_Event edit{.edit = {.type = SDL_TEXTEDITING}};
        // Strictly less, to leave room for the closing zero.
        if (SDL_strlen(letters) < sizeof(edit.edit.text)) {
            SDL_strlcpy(edit.edit.text, letters, sizeof(edit.edit.text));
        } else {
            // SDL leaves the text of a long editing event to its receiver to free with SDL_free,
            // so it has to be a heap copy and not the literal itself.
            edit.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(letters)};
        }
        input.handle(edit);
    };
    for (const auto& [composing, committed] : cases) {
        // Starts each case afresh, with letters already there to show that a composition is added
        // after them and doesn't replace them.
        field->setText("Mo");
        for (const char* letters : composing) {
            compose(letters);
            EXPECT_EQ(shown(), std::string("Mo") + letters);
        }
        EXPECT_EQ(field->text(), "Mo") << "nothing is typed while it is composed";
        std::string typed = "Mo";
        for (const char* part : committed) {
            SDL_Event text{.text = {.type = SDL_TEXTINPUT}};
            SDL_strlcpy(text.text.text, part, sizeof(text.text.text));
            input.handle(text);
            typed += part;
        }
        EXPECT_EQ(field->text(), typed);
        // The composition must be gone by now, or its letters would show a second time after the
        // committed ones.
        EXPECT_EQ(shown(), typed);
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace platform
