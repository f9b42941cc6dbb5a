/*
 * Plays through washing the pet: the sponge, the shower and the dryer. Each test begins in the
 * bathroom with a dirty pet and an empty record of events, so the counts from heard() cover only
 * the test's own steps. The shower takes time to start and to stop, and the tests tap or leave in
 * the middle of that to see that sound, drops, buttons and the pet's waking stay in step.
 */
#include "play/play_test.hpp"

namespace player {
namespace {

class Bathroom : public PlayTest {
protected:
    void SetUp() override {
        startWith([](PetData& pet) { pet.isDirty = true; });
        walkTo(rooms::kBathroom);
        forgetEvents();
    }

    void rubPet() {
        // Thirty strokes of 100 ms, from side to side across the pet, keep the held tool moving
        // for 3 s.
        for (int stroke = 0; stroke < 30; ++stroke) {
            moveTo(screen().at(stroke % 2 == 0 ? 0.4 : 0.6, 0.65));
            wait(100ms);
        }
    }

    std::size_t fallingDrops() { return findAll("shower_water>Waterdrop.png").size(); }

    // Water is taken to be a looping channel that is playing, whichever channel that is.
    bool isWaterHeard() {
        return std::ranges::any_of(machine.audio.channels, [&](const auto& channel) {
            return channel.second.loops && machine.audio.isPlaying(channel.first);
        });
    }
};

TEST_F(Bathroom, ADirtyPetIsScrubbedRinsedAndDried) {
    const auto sponge = get("button_sponge");
    const Vec2 home = sponge->position();
    press("button_sponge");
    rubPet();
    EXPECT_TRUE(sees("sponge_bubbles"));
    // Off the pet the bubbles must vanish although the finger is still down.
    moveTo(screen().at(0.5, 0.3));
    EXPECT_FALSE(sees("sponge_bubbles"));
    release();
    EXPECT_EQ(sponge->position(), home);
    EXPECT_FALSE(pet().isDirty);

    tap("button_shower");
    wait(3s);
    tap("button_shower");
    wait(1s);
    EXPECT_EQ(heard("wash_bubbles"), 1);

    drag("button_dryer", screen().at(0.9, 0.3));
    EXPECT_EQ(heard("dry_pet"), 0);
    drag("button_dryer", screen().at(0.5, 0.65));
    EXPECT_GT(heard("dry_pet"), 0);
    // The sponge was let go once and the dryer twice.
    EXPECT_EQ(heard("sponge_drop_sound"), 3);
}

TEST_F(Bathroom, TheShowerIgnoresItsButtonWhileItStartsAndStops) {
    tap("button_shower");
    wait(2200ms);
    // This tap comes while the shower is still starting. If it counted, the water would be off by
    // the checks below.
    tap("button_shower");
    wait(3s);
    EXPECT_EQ(fallingDrops(), 150U);
    EXPECT_TRUE(isWaterHeard());
    EXPECT_FALSE(sees("button_left") || sees("button_right") || sees("button_paint"));
    EXPECT_EQ(heard("shower_running_sound"), 1);

    tap("button_shower");
    wait(500ms);
    tap("button_shower");
    // Stopping has an order: the sound ends first while drops still fall, and the pet wakes only
    // after the last of them is gone.
    EXPECT_FALSE(isWaterHeard());
    EXPECT_GT(fallingDrops(), 0U);
    EXPECT_EQ(heard("doPetAwake"), 0);
    wait(1s);
    EXPECT_EQ(fallingDrops(), 0U);
    EXPECT_EQ(heard("doPetAwake"), 1);
    EXPECT_TRUE(sees("button_left") && sees("button_paint"));
}

TEST_F(Bathroom, LeavingUnderTheShowerTurnsItOff) {
    tap("button_shower");
    wait(1s);
    // The shower hides the arrows, so they are brought back to make leaving possible.
    send(events::show_scene_arrows);
    tapAndWait("button_left");
    // Long enough for a shower left running to have reached its sound and its drops.
    wait(4s);
    EXPECT_FALSE(isWaterHeard());
    EXPECT_EQ(heard("doPetAwake"), 1);
    EXPECT_EQ(heard("shower_running_sound"), 0);
    EXPECT_TRUE(sees("button_paint"));
    EXPECT_FALSE(sees("shower_water") || sees("button_sponge"));
}

}  // namespace
}  // namespace player
