/*
 * Puts SDL events into the queue and lets the main loop take its turns, then looks at what reached
 * the stage: touches in the stage's coordinates, and whether it is suspended. No real window or
 * sound device is needed.
 */
#include "desktop/entry/main_loop.hpp"

#include <gmock/gmock.h>

#include "engine/bare_stage.hpp"

namespace desktop {
namespace {

using namespace engine;
using namespace platform;

class MainLoopTest : public BareStage {
protected:
    MainLoopTest() {
        // The content area shows at twice its size, between bands that are 80 wide.
        SDL_SetWindowSize(&window.handle(), 800, 1024);
        stage.events.listen(events::touch,
                            [this](const Touch& touch) { touches.push_back(touch); });
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    static void click(Uint32 type, Uint32 pointer, int x, int y) {
        push({.button = {
                  .type = type, .which = pointer, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    static void tell(Uint8 change) { push({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    // Members are made in this order, and the dummy driver has to be chosen before the mixer opens
    // its audio.
    bool isSilenced = SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Window window = Window::offscreen();
    Renderer renderer{window, machine.files, machine.log};
    MixerAudio audio{machine.files, machine.log};
    MainLoop loop{window, renderer, audio, stage};
    std::vector<Touch> touches;
};

TEST_F(MainLoopTest, FollowsOnePointerThatBeganInsideTheContentArea) {
    // The stage's 320 units take 640 of the 800 pixels, so x = 40 lies in the left band and
    // neither its press nor its release counts. The mouse's click at (400, 400) is dropped because
    // the finger is still down.
    click(SDL_MOUSEBUTTONDOWN, 0, 40, 100);
    click(SDL_MOUSEBUTTONUP, 0, 40, 100);
    click(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 280, 100);
    click(SDL_MOUSEBUTTONDOWN, 0, 400, 400);
    click(SDL_MOUSEBUTTONUP, 0, 400, 400);
    click(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 280, 100);
    loop.turn();

    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].phase, TouchPhase::ended);
    // Pixels count from their middle: (280.5 - 80) / 2 = 100.25 and 100.5 / 2 = 50.25.
    EXPECT_EQ(touches[1].position, (Vec2{100.25, 50.25}));
}

TEST_F(MainLoopTest, SuspendsWhileMinimisedAndBeforeQuitting) {
    tell(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(loop.turn());
    EXPECT_TRUE(stage.isSuspended());

    tell(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(loop.turn());
    EXPECT_FALSE(stage.isSuspended());

    push({.type = SDL_QUIT});
    EXPECT_FALSE(loop.turn());
    // The turn that ends the loop still suspends the stage first.
    EXPECT_TRUE(stage.isSuspended());
}

}  // namespace
}  // namespace desktop
