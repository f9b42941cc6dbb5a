// The game room's picker and ball, and the energy gate that it shares with the mall.

#include "play/play_test.hpp"
#include "player/arcade_bots.hpp"

namespace player {
namespace {

// Plays in the game room, where the picker starts the pet games and a ball can be batted about,
// and visits the mall for the energy gate. The helpers walk the same path as a player: into the
// room, through a button, then a wait until things are still. The ball tests compare positions
// with fractions of the screen and count events, so they clear the events heard before the part
// they measure.
class GameRoom : public PlayTest {
protected:
    // When the pet is too tired the picker stays open under the alert, and the caller has to close
    // both.
    void openPetGame(std::string_view button) {
        walkTo(rooms::kGameRoom);
        tapAndWait("button_games");
        tapAndWait(button);
    }

    Handle<Object> dropBall() {
        tap("button_ball");
        // Gives the ball time to fall and come to rest, since callers take its position as the
        // starting point.
        wait(4s);
        return get("ball");
    }
};

TEST_F(GameRoom, APetWithEnergy15StaysInEitherRoomAndOneWith16Plays) {
    startWith([](PetData& pet) { pet.energy = 15; });
    dismissAlerts();
    openPetGame("button_matching");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title, "Sleepy Pet!");
    answer("Okay");
    tapAndWait("button_close");

    openArcadeGame(*this, "button_breakout");
    answer("Okay");
    // The energy was read on entering.
    send(events::setEnergy, {1});
    dismissAlerts();
    tapAndWait("button_breakout");
    answer("Okay");
    EXPECT_EQ(scene(), "scene_mall");

    // Leaving and coming back makes the mall read the energy again: 15 + 1 = 16, which is enough.
    tapAndWait("button_close");
    walkTo(rooms::kGameRoom);
    openArcadeGame(*this, "button_breakout");
    EXPECT_TRUE(find("Breakout"));
}

TEST_F(GameRoom, EachButtonStartsItsOwnGameWhichComesBackHere) {
    const std::pair<const char*, const char*> games[] = {
        {"button_matching", "Matching Game"},
        {"button_endless_flying", "Endless Flyer"},
        {"button_flappy_flyer", "Flappy Flyer"},
        {"button_whackamole", "Whack-a-Bird"},
        {"button_matching_birds", "Matching Birds"}};
    start();
    for (const auto& [button, title] : games) {
        openPetGame(button);
        EXPECT_TRUE(find(title)) << title;
        EXPECT_FALSE(sees("pet"));
        // Sent directly, so the way back does not depend on where each game puts its exit button.
        send(events::exit_hit);
        wait(1s);
        dismissAlerts();
        EXPECT_EQ(scene(), "scene_gameroom");
        EXPECT_TRUE(sees("pet"));
    }
}

TEST_F(GameRoom, TheBallIsBattedInFrontOfThePetAndStaysInItsLane) {
    startWith([](PetData& pet) { pet.health = 20; });
    dismissAlerts();
    walkTo(rooms::kGameRoom);
    const auto ball = dropBall();
    EXPECT_NEAR(ball->y, 0.8 * screen().H - 15, 1);

    forgetEvents();
    const Vec2 rest = ball->position();
    tapAt(rest);
    wait(300ms);
    // Heights grow downwards, so a ball that rises has a smaller y. A tap on its middle sends it
    // straight up.
    EXPECT_LT(ball->y, rest.y - 50);
    EXPECT_NEAR(ball->x, rest.x, 0.5);
    EXPECT_EQ(pet().health, 23);

    for (int hit = 0; hit < 4; ++hit) {
        // Tapping right of the middle drives the ball to the right, up to the lane's edge at 0.7
        // of the width.
        tapAt(ball->position() + Vec2{10, 0});
        wait(1s);
    }
    EXPECT_NEAR(ball->x, 0.7 * screen().W, 5);
    // One tap on the middle and four beside it make five, and none of them may reach the pet
    // behind.
    EXPECT_EQ(heard("pet_ball_tap"), 5);
    EXPECT_EQ(heard("pet_tap_sound"), 0);
}

TEST_F(GameRoom, ABallPressedToTheEdgeOfItsLaneKeepsItsSpeed) {
    start();
    walkTo(rooms::kGameRoom);
    const auto ball = dropBall();
    const double edge = 0.7 * screen().W;
    tapAt(ball->position() + Vec2{10, 0});
    waitUntil([&] { return ball->x >= edge; });
    for (int tick = 0; tick < 3; ++tick) {
        wait(Stage::kStep);
        // The world has stepped since the lane held it.
        EXPECT_NEAR(ball->x, edge, 5);
        // The lane holds the ball's place but must leave its sideways speed alone.
        EXPECT_GT(stage().physics.velocity(ball).x, 1);
    }
}

TEST_F(GameRoom, ThereIsOneBallAtMostAndItEndsWithAPanelOrTheRoom) {
    start();
    walkTo(rooms::kMall);
    // Counted in the mall because the last check is made there too, so both counts cover the same
    // room.
    const Census outside = census();
    walkTo(rooms::kGameRoom);
    dropBall();
    dropBall();
    EXPECT_EQ(findAll("ball").size(), 1u);
    tapAndWait("button_games");
    EXPECT_FALSE(find("ball"));
    tapAndWait("button_close");

    dropBall();
    walkTo(rooms::kMall);
    EXPECT_FALSE(find("ball"));
    EXPECT_EQ(census().bodies, outside.bodies);
    EXPECT_EQ(census().listeners, outside.listeners);
}

}  // namespace
}  // namespace player
