// The mall's three arcade games, played with one finger.

#include <cmath>
#include <set>

#include "game/minigames/arcade/arcade_collision.hpp"
#include "play/play_test.hpp"
#include "player/arcade_bots.hpp"

namespace player {
namespace {

// The title is more than a label: it is the key of the saved high score and the "game" parameter
// of the gameplay scene, so it must match what the game uses. The name serves the tests alone.
struct Cabinet {
    std::string name;
    std::string button;
    std::string title;
    void (*bot)(Player&, Duration);
};

// Googletest finds this through the argument's namespace, and PrintToStringParamName makes the
// test's name from it. Such a name may hold only letters, digits and underscores, which is why
// "SpaceAliens" has no space though its title has one.
void PrintTo(const Cabinet& cabinet, std::ostream* out) {
    *out << cabinet.name;
}

const Cabinet kAsteroids{"Asteroids", "button_asteroids", "Asteroids", playAsteroids};
const Cabinet kBreakout{"Breakout", "button_breakout", "Breakout", playBreakout};
const Cabinet kSpaceAliens{"SpaceAliens", "button_space_aliens", "Space Aliens", playSpaceAliens};

/// One for each content area.
const DeviceInfo kDevices[] = {{"iPad", 768, 1024},
                               {"iPhone", 640, 1136},
                               {"iPhone", 640, 960},
                               {"phone", 1080, 1920},
                               {"phone", 800, 1280}};

// Ends with the play running, so that a test can steer or call a bot at once. The three steps
// depend on each other and must keep this order.
void begin(Player& player, const Cabinet& cabinet) {
    player.start();
    openArcadeGame(player, cabinet.button);
    pressArcadePlay(player);
}

class Arcade : public PlayTest {
protected:
    void waitForTheEnd() {
        waitUntil([this] { return isArcadeGameOver(*this); }, 180s);
    }

    // A name that the current game lacks adds nothing, so one list serves all three games. The
    // order is that of the names and then of findAll, which lets two results be compared place by
    // place.
    std::vector<Vec2> placesOfEverything() {
        std::vector<Vec2> places;
        for (const char* name : {"player", "enemy", "ball", "alien", "beam"}) {
            for (const auto& object : findAll(name))
                places.push_back(object->contentBounds().centre());
        }
        return places;
    }
};

class EachCabinet : public Arcade, public testing::WithParamInterface<Cabinet> {};

INSTANTIATE_TEST_SUITE_P(Arcade, EachCabinet, testing::Values(kAsteroids, kBreakout, kSpaceAliens),
                         testing::PrintToStringParamName());

TEST_P(EachCabinet, APlayFromThePickerToTheEndScreenIsPaidAndSaved) {
    begin(*this, GetParam());
    // A copy from before the play. The rewards below are checked as differences from it, so the
    // starting values don't matter.
    const PetData before = pet();
    GetParam().bot(*this, 90s);
    // The button stays held while the end is awaited, and is let go by the release() after it.
    if (GetParam().name == "Asteroids") press("button_right");
    waitForTheEnd();
    release();
    const int score = readArcadeDigits(*this, "score");
    EXPECT_GT(score, 1500);
    EXPECT_EQ(readArcadeDigits(*this, "best"), score);

    wait(2s);
    tapAndWait("button_exit");
    EXPECT_EQ(scene(), "scene_mall");
    EXPECT_EQ(heard("submit_score"), 1);
    EXPECT_EQ(saves().getHighScores().at(GetParam().title), score);
    // One coin for each 200 points begun: a score of 1501 gives 7.505, which is rounded up to 8.
    EXPECT_EQ(pet().coins, before.coins + std::ceil(score / 200.0));
    EXPECT_EQ(pet().energy, before.energy - 10);
    EXPECT_EQ(pet().currentExp, before.currentExp + 5);

    // A new visit starts from a score of 0 but must show the best of the last play, which proves
    // that it was kept beyond the scene.
    openArcadeGame(*this, GetParam().button);
    EXPECT_EQ(readArcadeDigits(*this, "score"), 0);
    EXPECT_EQ(readArcadeDigits(*this, "best"), score);
}

TEST_P(EachCabinet, PauseFreezesAndResumeContinues) {
    begin(*this, GetParam());
    GetParam().bot(*this, 1700ms);
    tap("button_pause");
    const auto frozen = placesOfEverything();
    // The steering button can't be pressed while the game is paused, and the attempt throws.
    EXPECT_THROW(press("button_left"), Blunder);
    // Neither ten seconds nor a lifted finger may move an object. The places are compared exactly,
    // without a tolerance.
    wait(10s);
    release();
    EXPECT_EQ(placesOfEverything(), frozen);

    tap("button_resume");
    wait(100ms);
    // It is enough that one object has moved within 100 ms of the resume.
    EXPECT_NE(placesOfEverything(), frozen);
    EXPECT_FALSE(find("button_resume"));
    EXPECT_FALSE(isArcadeGameOver(*this));
}

TEST_P(EachCabinet, LeavingOrRetryingInAnyStateLeavesNothingBehind) {
    const auto playAWhile = [this] {
        pressArcadePlay(*this);
        GetParam().bot(*this, 2s);
    };
    // Each entry leads from a freshly opened game to the state it is named after. A std::map is
    // walked in the order of its keys, so the rounds run from "fading" to "running", with two ways
    // out of each: ten rounds in all.
    const std::map<std::string, Callback> states{
        {"instructions", [] {}},
        {"fading", [this] { tap("button_play"); }},
        {"running", playAWhile},
        {"paused", [&] { playAWhile(), tap("button_pause"); }},
        {"over", [&] { playAWhile(), send(events::end_game); }},
    };
    // The best's digits, the pet's mood and the choice of blocks must not change the counts.
    start([](FileParsing& saves) { saves.saveHighScores({{GetParam().title, 9000}}); });
    // The number of blocks depends on the set that was dealt, so they are taken out of the count
    // before two censuses are compared.
    const auto count = [this] {
        Census counts = census();
        counts.objects -= findAll("block").size();
        return counts;
    };
    // Energy is set to 100 before each opening, since a play costs 10 and ten rounds would
    // otherwise wear it down. Alerts are dismissed so that none is counted or stands in the way.
    const auto open = [this] {
        send(events::setEnergy, {100});
        dismissAlerts();
        app().changeScene("scene_gameplay", {.params = {{"game", GetParam().title}}});
        wait(200ms);
    };
    open();
    // The yardstick for all rounds: a game just opened, with nothing played yet.
    const Census fresh = count();
    for (const auto& [state, reach] : states) {
        for (const auto& way : {events::retry_hit, events::exit_hit}) {
            SCOPED_TRACE(state + ", " + std::string(way.name));
            reach();
            send(way);
            wait(200ms);
            dismissAlerts();
            // Leaving ends in the mall, so the game has to be opened again before counting. After
            // a retry the scene is still the game's own and can be counted as it is.
            if (scene() == "scene_mall") open();
            EXPECT_EQ(count(), fresh);
        }
    }
}

TEST_P(EachCabinet, TheEndScreenLeavesNoRowEmpty) {
    begin(*this, GetParam());
    GetParam().bot(*this, 2s);
    send(events::end_game);
    wait(2s);
    std::vector<Box> shown;
    for (const char* name : {"game_over_text", "win_text", "prize", "coin", "button_play_again",
                             "button_retry", "button_exit"}) {
        if (sees(name)) shown.push_back(get(name)->contentBounds());
    }
    // Sorted from top to bottom, so that the loop below meets the boxes in the order of the rows.
    std::ranges::sort(shown, {}, &Box::yMin);
    const double rowHeight = get("button_exit")->contentBounds().height();
    // The lowest edge reached so far. With rows 40 high, a box from 100 to 140 followed by one at
    // 150 leaves a gap of 10 and passes, while one at 190 leaves 50 and fails. Taking the maximum
    // keeps a short box beside a tall one from moving the edge up again.
    double bottom = shown.front().yMax;
    for (const Box& box : shown) {
        EXPECT_LT(box.yMin - bottom, rowHeight) << "above the one that begins at " << box.yMin;
        bottom = std::max(bottom, box.yMax);
    }
}

// Checks both sides, since a win and a loss have their own text and their own button for another
// round, and the two pairs must not be mixed.
void expectAWin(Player& player) {
    EXPECT_TRUE(player.sees("win_text") && player.sees("button_play_again"));
    EXPECT_FALSE(player.sees("game_over_text") || player.sees("button_retry"));
}

TEST(ArcadeLayouts, SpaceAliensCanBeWonOnEveryContentArea) {
    for (const DeviceInfo& device : kDevices) {
        SCOPED_TRACE(device.pixelHeight);
        Player player({.info = device});
        begin(player, kSpaceAliens);
        playSpaceAliens(player, 120s);
        expectAWin(player);
        EXPECT_EQ(readArcadeDigits(player, "score"), 5550);
        // The prize for 5550 points at one coin per 200: 27.75, rounded up to 28.
        EXPECT_TRUE(player.sees("end_game>28"));
    }
}

// The ball's slant is fixed, so it can settle on a path from corner to corner that misses the last
// blocks. The paddle's width and height leave such a path only on 320 x 480.
TEST(ArcadeLayouts, EveryBreakoutSetCanBeWonOnEveryContentArea) {
    for (const DeviceInfo& device : kDevices) {
        SCOPED_TRACE(device.pixelHeight);
        Player player({.info = device});
        player.start();
        openArcadeGame(player, kBreakout.button);
        // A set is told apart by its number of blocks alone, so the three sets must differ in that
        // number for this count to reach 3.
        std::set<std::size_t> wonSets;
        // Which set comes up is left to the game, so up to 40 deals are allowed. Sets already won
        // are skipped by a retry without being played.
        for (int deal = 0; deal < 40 && wonSets.size() < 3; ++deal) {
            const std::size_t blocks = player.findAll("block").size();
            if (!wonSets.contains(blocks)) {
                pressArcadePlay(player);
                player.press("button_left");
                // The ball rides on the paddle until it is launched, so moving the paddle first
                // gives it another path. Deal 0 holds the button for no time, deal 5 for ten
                // steps, and deal 12 starts again at none.
                player.wait(deal % 12 * 2 * Stage::kStep);
                player.release();
                playBreakout(player, 120s);
                // A play that is still running after 120 s counts neither as a win nor as a
                // failure: its set stays open for a later deal with another start. One that has
                // ended must be a win.
                if (isArcadeGameOver(player)) {
                    expectAWin(player);
                    wonSets.insert(blocks);
                }
            }
            player.send(events::retry_hit);
            player.wait(200ms);
            player.dismissAlerts();
        }
        EXPECT_EQ(wonSets.size(), 3u);
    }
}

// A shot is wholly above the screen once its y is at most minus its height. With a height of 12
// and steps of 5 from 0, it is last seen at -10, which is still above -12, and the next step to
// -15 removes it.
TEST(ArcadeLayouts, AShotGoesOnlyOnceItIsWhollyAboveTheScreen) {
    constexpr double kShotSpeed = 5;
    for (const DeviceInfo& device : kDevices) {
        SCOPED_TRACE(device.pixelHeight);
        Player player({.info = device});
        begin(player, kSpaceAliens);
        player.tap("button_fire");
        const auto shot = player.get("shot");
        const double height = shot->contentBounds().height();
        // Starting at the top edge saves the flight and keeps the shot clear of the aliens.
        shot->y = 0;
        double lastSeen = shot->y;
        player.waitUntil([&] {
            // The place is noted only while the shot is still there, so lastSeen ends as its last
            // place before the removal.
            if (!shot->isRemoved()) lastSeen = shot->y;
            return shot->isRemoved();
        });
        EXPECT_GT(lastSeen, -height);
        EXPECT_LE(lastSeen - kShotSpeed, -height);
    }
}

TEST_F(Arcade, SteeringLastsUntilTheFingerLiftsWhereverItBeganOrEnds) {
    begin(*this, kSpaceAliens);
    const auto ship = get("player");
    // The touch begins once on the steering button and once on the fire button. Both then slide
    // over the right button and on to the middle of the screen, where no button is needed to keep
    // the ship moving.
    for (const char* start : {"button_right", "button_fire"}) {
        press(start);
        moveTo(get("button_right")->position());
        moveTo(screen().centre());
        const double before = ship->x;
        wait(200ms);
        release();
        wait(200ms);
        // The 200 ms before the release move the ship by 18, and the 200 ms after it add nothing.
        EXPECT_EQ(ship->x, before + 6 * 3) << start;
    }
    // Only the touch that began on the fire button shoots. Sliding off it or onto another button
    // adds no shot.
    EXPECT_EQ(heard("bullet_sound"), 1);
}

TEST_F(Arcade, AHeldKeySteersWhileAnotherFires) {
    constexpr std::string_view kLeft[] = {"button_left"}, kFire[] = {"button_fire"};
    begin(*this, kSpaceAliens);
    const auto ship = get("player");
    const double before = ship->x;
    // The two codes stand for two keys held at once. Letting go of key 2 must not end the steering
    // of key 1, so the ship still covers the full 18 to the left.
    stage().press({.code = 1, .buttons = kLeft});
    stage().press({.code = 2, .buttons = kFire});
    stage().release(2);
    wait(200ms);
    stage().release(1);
    wait(200ms);
    EXPECT_EQ(ship->x, before - 3 * 6);
    EXPECT_EQ(heard("bullet_sound"), 1);
}

TEST_F(Arcade, AKillThatEmptiesTheFieldFillsItAgain) {
    begin(*this, kAsteroids);
    const auto first = findAll("enemy");
    ASSERT_EQ(first.size(), 10u);
    playAsteroids(*this, 40s);
    EXPECT_FALSE(isArcadeGameOver(*this));
    // The field began with ten enemies. As long as an enemy bursts once, an eleventh explosion can
    // only come from a field that was filled again.
    EXPECT_GT(heard("asteroids_explosion"), 10);
}

TEST_F(Arcade, TheBallRidesOnThePaddleUntilTheSkyIsTouchedAndAMissLoses) {
    begin(*this, kBreakout);
    const auto ball = get("ball");
    const double restingY = ball->y;
    press("button_left");
    wait(1s);
    release();
    // An exact comparison: the resting ball takes the paddle's x and keeps its own height.
    EXPECT_EQ(ball->position(), (Vec2{get("player")->x, restingY}));

    // The tap launches the ball, and the paddle is then steered to the right and held there so
    // that it misses.
    tapAt(screen().centre());
    press("button_right");
    waitForTheEnd();
    EXPECT_TRUE(sees("game_over_text") && sees("button_retry"));
    EXPECT_FALSE(sees("win_text") || sees("button_play_again"));
}

TEST_F(Arcade, AShipThatOnlyHidesUnderAShieldIsOverrun) {
    begin(*this, kSpaceAliens);
    const auto alien = get("alien");
    const Vec2 home = alien->contentBounds().centre();
    press("button_left");
    // Steering stops at the first step that brings the ship level with the left shield or past it.
    waitUntil([this] { return get("player")->x <= get("left_shield")->x; });
    release();

    // By the seventh move the steps to the side have cancelled out, leaving the alien straight
    // below its first place by 3% of the screen's height. The tolerance covers rounding only.
    waitUntil([this] { return heard("invaders_move_sound") == 7; });
    const Vec2 moved = alien->contentBounds().centre() - home;
    EXPECT_NEAR((moved - screen().at(0, 0.03)).length(), 0, 1e-6);
    waitForTheEnd();
    EXPECT_GT(heard("invaders_move_sound"), 60);
    EXPECT_TRUE(sees("game_over_text") && sees("end_game>0"));
}

TEST_F(Arcade, AHitInTheTickOfTheFatalOneScoresNothing) {
    begin(*this, kSpaceAliens);
    const int coins = pet().coins;
    const auto ship = get("player");
    // The offset from an object's drawn centre to its position, which is what moveTo sets. If the
    // position is (100, 400) and the centre (100, 450), the offset is (0, -50), and an alien
    // centred at (60, 120) is met by moving to (60, 70).
    const Vec2 toLocal = ship->position() - ship->contentBounds().centre();
    const auto aliens = findAll("alien");
    // The ship rams an alien in the middle of the formation while its shot is in one at the side.
    const auto centreOf = [&](std::size_t index) {
        return aliens.at(index)->contentBounds().centre() + toLocal;
    };
    tap("button_fire");
    get("shot")->moveTo(centreOf(0));
    ship->moveTo(centreOf(aliens.size() / 2));
    // One step only, so that both hits fall into the same tick. A longer wait could not tell which
    // of them came first.
    wait(Stage::kStep);

    ASSERT_TRUE(isArcadeGameOver(*this));
    // The single explosion and the score of 0 show that the shot's hit was dropped. The play still
    // counts as finished, since at() would throw if no high score had been saved.
    EXPECT_EQ(heard("asteroids_explosion"), 1);
    EXPECT_EQ(readArcadeDigits(*this, "score"), 0);
    EXPECT_EQ(readArcadeDigits(*this, "best"), 0);
    EXPECT_TRUE(sees("end_game>0"));
    EXPECT_EQ(saves().getHighScores().at("Space Aliens"), 0);
    EXPECT_EQ(pet().coins, coins);
}

// Builds boxes and enemies by hand and calls the collision pass itself, so that the order and
// number of hits are known exactly. The game is started only to provide the stage and the factory.
class Passes : public PlayTest {
protected:
    Handle<Object> newBox(Vec2 centre) {
        return app().factory.newUnseenRect(stage().root(), {10, 10}, centre);
    }

    // Both images share one size and centre, so a box of 10 x 10 at the same centre overlaps the
    // enemy whichever image is showing.
    Handle<Enemy> newEnemy(Vec2 centre, int health) {
        const auto enemy = stage().root().add<Enemy>(stage());
        enemy->health = health;
        enemy->normalImage = enemy->add<Rect>(Size{20, 20});
        enemy->flashImage = enemy->add<Rect>(Size{20, 20});
        enemy->moveTo(centre);
        return enemy;
    }
};

TEST_F(Passes, WhatIsRemovedIsTestedNoMoreAndEveryBlinkRunsToItsEnd) {
    start();
    const auto burstLayer = stage().root().add();
    ArcadeCollision collision(stage(), burstLayer);
    const Vec2 left{50, 50};
    const Vec2 right{150, 50};
    // Keeps the handles in their first order. The passes remove entries from the working copy
    // below, and the checks still need to reach them.
    const Enemies all{newEnemy(left, 2), newEnemy(left, 2), newEnemy(right, 5)};
    Enemies enemies = all;
    Objects shots{newBox(right)};
    // The first pass hits only the enemy on the right, which starts its blink before the others
    // are touched.
    collision.updateAsteroidsCollision({}, enemies, shots);

    // Two shots destroy the later enemy, and only the third is left for the one behind it.
    shots = {newBox(left), newBox(left), newBox(left)};
    // The second enemy has 2 health and takes two shots, which destroys it. The third shot lowers
    // the first enemy from 2 to 1. Testing the destroyed one again would waste that shot and leave
    // the first at 2.
    collision.updateAsteroidsCollision({}, enemies, shots);
    EXPECT_EQ(enemies, (Enemies{all[0], all[2]}));
    EXPECT_EQ(all[0]->health, 1);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(heard("addToScore"), 1);

    // By now the blinks from both passes must be over, with the normal image back, and the burst
    // of the destroyed enemy must have cleared itself away.
    wait(350ms);
    for (const auto& enemy : enemies) {
        EXPECT_TRUE(enemy->normalImage->isVisible && !enemy->flashImage->isVisible);
    }
    EXPECT_TRUE(burstLayer->children().empty());
}

}  // namespace
}  // namespace player
