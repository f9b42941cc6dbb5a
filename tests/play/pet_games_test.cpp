// The minigame host and the game room's five games.

#include "game/data/game_titles.hpp"
#include "game/data/minigame_events.hpp"
#include "play/play_test.hpp"
#include "player/pet_game_bots.hpp"

namespace player {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every game is reached through its button in the game room, and the test of leaving goes through
// all five.
constexpr const char* kButtons[] = {"button_matching", "button_matching_birds",
                                    "button_endless_flying", "button_flappy_flyer",
                                    "button_whackamole"};

// The pet is remembered before any game is entered, so payment is checked as a difference and does
// not depend on the starting amounts. The helpers take a play from the game room to its end and
// back.
class PetGames : public PlayTest {
protected:
    void SetUp() override {
        start();
        before_ = pet();
    }

    void begin(std::string_view button) {
        openPetGame(*this, button);
        beginPetGame(*this);
    }

    std::string textOf(std::string_view path) { return get(path).as<Text>()->text(); }
    int numberOf(std::string_view path) { return std::stoi(textOf(path)); }

    // The clock is a group of three or more parts, with the minutes at 0 and the seconds at 2.
    // Minutes of 1 and seconds of 05 give 65.
    int clockSeconds() {
        const auto parts = get("clock")->asGroup()->children();
        return 60 * std::stoi(parts[0].as<Text>()->text()) + std::stoi(parts[2].as<Text>()->text());
    }

    void waitForEnd() {
        // The limit of two minutes leaves room for a full Whack-a-Bird play, whose clock starts at
        // 60 seconds.
        waitUntil([&] { return isPetGameOver(*this); }, 2min);
    }

    /// By the topmost way out that is showing.
    void leave() {
        // A panel with its own exit lies over the game's close button, so it goes first. Without
        // one, the close button at the top is used.
        tap(sees("button_exit") ? "button_exit" : "top_HUD>button_close");
        waitForScene();
        dismissAlerts();
    }

    void retry() {
        tap("button_retry");
        // A retry leads back to the screen with the play button. The new play does not begin until
        // beginPetGame is called.
        waitUntil([&] { return sees("button_play"); });
        dismissAlerts();
    }

    /// Watches the count-up, leaves, and checks what the play has left in the saved files.
    void expectPaid(std::string_view title, int score, int coins) {
        EXPECT_EQ(numberOf("end_game>score"), score);
        EXPECT_EQ(numberOf("end_game>best"), score);
        // The coins are in the pet's account before the count-up has run, so leaving early cannot
        // lose them. The check after leaving makes sure they are not paid twice.
        EXPECT_EQ(pet().coins, before_.coins + coins);
        // The number climbs by one coin every 50 ms, with one step to spare: 20 coins are given
        // 1050 ms.
        wait(coins * 50ms + 50ms);
        EXPECT_EQ(textOf("end_game>award"), "+" + std::to_string(coins));
        leave();
        EXPECT_EQ(scene(), "scene_gameroom");
        EXPECT_EQ(saves().getHighScores()[std::string(title)], score);
        EXPECT_EQ(pet().coins, before_.coins + coins);
        // A finished play costs 10 energy and earns 5 experience, whatever the score.
        EXPECT_EQ(pet().energy, before_.energy - 10);
        EXPECT_EQ(pet().currentExp, before_.currentExp + 5);
    }

    void expectFlightPaid(std::string_view title) {
        waitForEnd();
        const int score = numberOf("running_score");
        EXPECT_GE(score, 15);
        EXPECT_EQ(heard("flyer_loss_sound"), 1);
        // A flight pays one coin a point and one for every two seconds begun: 20 points in 31
        // seconds make 20 + 16 = 36.
        expectPaid(title, score, score + (clockSeconds() + 1) / 2);
    }

    /// Where everything in the game stands, and what its texts say.
    std::string snapshot() {
        std::string state;
        get("scenes.scene_gameplay")->asGroup()->forEachDescendant([&](const auto& object) {
            if (const auto text = object.template as<Text>()) state += text->text();
            state += std::to_string(object->x) + std::to_string(object->y);
        });
        return state;
    }

    /// Clears waves away, for no points, until a target of that look has risen.
    Handle<Object> waitForTarget(const std::string& look) {
        waitUntil([&] {
            if (sees("target>" + look)) return true;
            for (const auto& target : findAll("target")) send(events::mole_hit, {target});
            return false;
        });
        wait(300ms);
        // The look is a child of the target, and it is the target that takes the taps, hence the
        // parent.
        return get("target>" + look)->parent();
    }

private:
    PetData before_;
};

TEST_F(PetGames, MatchingGameIsWonAndPaid) {
    begin("button_matching");
    findPairs(*this);
    expectPaid(titles::kMatchingGame, 52, 20);
}

TEST_F(PetGames, MatchingBirdsIsWonAndPaid) {
    begin("button_matching_birds");
    findPairs(*this);
    expectPaid(titles::kMatchingBirds, 52, 20);
}

TEST_F(PetGames, EachMatchingGameHasItsOwnBackdropAndInstructions) {
    struct Frame {
        std::string backdrop;
        std::string howTo;
        // The two how-to pictures are different files, and equal bounds show that they still fill
        // the same place.
        Box howToBounds;
        std::vector<std::string> instructions;
    };
    const auto frameOf = [&](std::string_view button) {
        openPetGame(*this, button);
        Frame frame{get("background>backdrop").as<Image>()->filename,
                    get("instructions>how_to").as<Image>()->filename,
                    get("instructions>how_to")->contentBounds()};
        for (const auto& object : get("instructions")->asGroup()->children()) {
            frame.instructions.push_back(object->name);
        }
        // A second backdrop here would mean that one game draws its own over the other's.
        EXPECT_EQ(findAll("backdrop").size(), 1);
        EXPECT_EQ(findAll("how_to").size(), 1);
        leave();
        return frame;
    };
    const Frame food = frameOf("button_matching");
    const Frame birds = frameOf("button_matching_birds");
    EXPECT_EQ(food.backdrop, "assets/images/minigames/matching/background.png");
    EXPECT_EQ(food.howTo, "assets/images/minigames/matching/instructions.png");
    EXPECT_EQ(birds.backdrop, "assets/images/minigames/matching_birds/background.png");
    EXPECT_EQ(birds.howTo, "assets/images/minigames/matching_birds/instructions.png");
    EXPECT_EQ(birds.howToBounds, food.howToBounds);
    EXPECT_EQ(birds.instructions, food.instructions);
}

TEST_F(PetGames, EndlessFlyerIsFlownAndPaid) {
    begin("button_endless_flying");
    ASSERT_EQ(flyPastPoles(*this, 20), 20);
    expectFlightPaid(titles::kEndlessFlyer);
}

TEST_F(PetGames, FlappyFlyerIsFlownAndPaid) {
    begin("button_flappy_flyer");
    ASSERT_EQ(flyThroughGaps(*this, 20), 20);
    // Twenty gaps are enough for a missile to turn up, so the flight covers that part of the game
    // as well.
    EXPECT_GT(heard("arm_missile"), 0);
    expectFlightPaid(titles::kFlappyFlyer);
}

TEST_F(PetGames, WhackABirdIsPlayedAndPaid) {
    begin("button_whackamole");
    EXPECT_EQ(clockSeconds(), 60);
    whackBirds(*this);
    const int score = numberOf("running_score");
    EXPECT_GT(score, 1000);
    EXPECT_EQ(clockSeconds(), 0);
    // One coin for every 80 points begun: 1001 points give 1080 / 80, which is 13 in whole
    // numbers.
    expectPaid(titles::kWhackABird, score, (score + 79) / 80);
}

TEST(PetGameScreens, BothFlyersCanBeFlownOnEveryContentArea) {
    const DeviceInfo devices[] = {{.model = "iPad"},
                                  {.model = "iPhone", .pixelHeight = 960},
                                  {.model = "iPhone", .pixelHeight = 1136},
                                  {.model = "desktop", .pixelWidth = 540, .pixelHeight = 960}};
    for (const DeviceInfo& device : devices) {
        for (const bool isEndless : {true, false}) {
            // Each device and game gets a new Player, because the size of the screen is fixed when
            // it is made.
            Player player({.info = device});
            player.start();
            openPetGame(player, isEndless ? "button_endless_flying" : "button_flappy_flyer");
            beginPetGame(player);
            // Both bots take the same arguments, so one call serves either game. Fifteen obstacles
            // in a row show that the gaps can be passed at that size.
            EXPECT_EQ((isEndless ? flyPastPoles : flyThroughGaps)(player, 15), 15)
                << isEndless << " on " << player.screen().W << " x " << player.screen().H;
        }
    }
}

TEST_F(PetGames, RetryCostsEnergyAndShowsTheNewBest) {
    // With no best scores saved, the 52 shown at the end can only come from the play itself.
    saves().saveHighScores({});
    begin("button_matching");
    findPairs(*this);
    EXPECT_EQ(numberOf("end_game>best"), 52);
    retry();
    EXPECT_EQ(pet().energy, 90);
    beginPetGame(*this);
    findPairs(*this);
    EXPECT_EQ(numberOf("end_game>best"), 52);
}

TEST_F(PetGames, ALowerScoreKeepsTheBestAndNoPointsPayNothing) {
    app().fileParsing.saveHighScores({{"Flappy Flyer", 7}});
    begin("button_flappy_flyer");
    // Drops what was heard on the way into the game, so the single addToCoinCount below belongs to
    // the end of this play.
    forgetEvents();
    // Ends the play by its event and not by a real crash, which keeps the score at exactly 0. The
    // old best of 7 must survive that.
    send(events::end_game, {"hitGround"});
    wait(1s);
    EXPECT_EQ(textOf("end_game>award"), "+0");
    EXPECT_EQ(numberOf("end_game>best"), 7);
    EXPECT_EQ(heard("addToCoinCount"), 1);
    EXPECT_EQ(saves().getHighScores()["Flappy Flyer"], 7);
}

TEST_F(PetGames, NothingCountsOnceAPlayHasEnded) {
    const int coins = pet().coins;
    begin("button_flappy_flyer");
    // What the bird's pass sends when it meets a pipe and a coin at once.
    send(events::end_game, {"hit_pipe"});
    // These points come after the end, so both score texts must stay at 0.
    send(events::addToScore, {2});
    // A second end in the same play must not submit the score again.
    send(events::end_game, {"hitGround"});
    wait(1s);
    EXPECT_EQ(numberOf("running_score"), 0);
    EXPECT_EQ(numberOf("end_game>score"), 0);
    EXPECT_EQ(textOf("end_game>award"), "+0");
    EXPECT_EQ(heard("submit_score"), 1);
    EXPECT_EQ(saves().getHighScores()["Flappy Flyer"], 0);
    EXPECT_EQ(pet().coins, coins);
}

TEST_F(PetGames, AnUnknownTitleLeadsBackToTheGameRoomForFree) {
    // Goes past the game room's buttons, since none of them carries such a title.
    app().changeScene("scene_gameplay", slideRight({{"game", "Chess"}}));
    waitForScene();
    EXPECT_EQ(scene(), "scene_gameroom");
    // With no game_finished, the visit is not charged as a play.
    EXPECT_EQ(heard("game_finished"), 0);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Chess")));
}

TEST_F(PetGames, PauseFreezesAndResumeContinues) {
    for (const char* button :
         {"button_endless_flying", "button_flappy_flyer", "button_whackamole"}) {
        SCOPED_TRACE(button);
        begin(button);
        tapAt(screen().at(0.5, 0.2));
        wait(100ms);
        // The tap that set the game going may have made the bird flap. Forgetting it here leaves
        // only flaps caused by the tap during the pause.
        forgetEvents();
        tap("button_pause");
        const std::string frozen = snapshot();
        tapAt(screen().at(0.05, 0.5));
        // Long enough for a timer or a movement that the pause missed to show itself.
        wait(4s);
        EXPECT_EQ(snapshot(), frozen);
        tap("button_resume");
        wait(100ms);
        EXPECT_NE(snapshot(), frozen);
        // The tap made during the pause must be lost, not saved up and acted on at the resume.
        EXPECT_EQ(heard("player_flap_sound"), 0);
        tap("button_pause");
        leave();
        EXPECT_EQ(heard("submit_score"), 0);
        // Leaving from the pause counts as a finished game but hands in no score.
        EXPECT_EQ(heard("game_finished"), 1);
    }
}

TEST_F(PetGames, LeavingOrRetryingInAnyStateLeavesNothingBehind) {
    // Energy is refilled because forty visits would use it up. The wait and the dismissed alerts
    // let passing objects go, so that only lasting leftovers change the count.
    const auto settledCensus = [&] {
        send(events::setEnergy, {100});
        wait(3s);
        dismissAlerts();
        return census();
    };
    // Four stages of a visit: the instructions, the moment after play is tapped, a pause in
    // mid-game where there is one, and the end of a play.
    const std::function<void()> states[] = {[] {}, [&] { tap("button_play"); },
                                            [&] {
                                                beginPetGame(*this);
                                                tapAt(screen().at(0.39, 0.425));
                                                wait(200ms);
                                                if (sees("button_pause")) tap("button_pause");
                                            },
                                            [&] {
                                                beginPetGame(*this);
                                                // The matching games end only when all pairs are
                                                // found. In the others one tap is enough, as the
                                                // bird crashes or the clock runs out.
                                                sees("card_back") ? findPairs(*this)
                                                                  : tapAt(screen().centre());
                                                waitForEnd();
                                            }};
    walkTo(rooms::kGameRoom);
    const Census inRoom = settledCensus();
    for (const char* button : kButtons) {
        for (const auto& reach : states) {
            for (const bool retries : {false, true}) {
                SCOPED_TRACE(testing::Message() << button << " in state " << &reach - states);
                openPetGame(*this, button);
                reach();
                // Only some states offer a retry; in the others this case repeats the plain way
                // out.
                if (retries && sees("button_retry")) retry();
                leave();
                // Stops at the first difference, since something left behind would spoil every
                // later comparison too.
                ASSERT_EQ(settledCensus(), inRoom);
            }
        }
    }
}

TEST_F(PetGames, PresentsSitOutAFlightAndTheWorldComesBack) {
    send(events::do_presents);
    wait(3s);
    openPetGame(*this, "button_endless_flying");
    // One gift came before the visit, this one comes during it and one more afterwards. The three
    // at the end show that none is lost or doubled.
    send(events::do_presents);
    beginPetGame(*this);
    EXPECT_FALSE(sees("gift"));
    EXPECT_EQ(flyPastPoles(*this, 3), 3);
    waitForEnd();
    leave();
    wait(1s);
    EXPECT_TRUE(stage().physics.isRunning());
    EXPECT_EQ(stage().physics.gravity(), (Vec2{0, 20}));
    send(events::do_presents);
    wait(1500ms);
    ASSERT_EQ(findAll("gift").size(), 3);
    for (const auto& gift : findAll("gift")) {
        EXPECT_NEAR(gift->contentBounds().yMax, 0.8 * screen().H, 5);
    }
}

TEST_F(PetGames, LeavingAFlyerAtOnceKeepsTheFloor) {
    openPetGame(*this, "button_flappy_flyer");
    beginPetGame(*this);
    tapAt(screen().centre());
    waitForEnd();
    retry();
    forgetEvents();
    // Sooner than a tap can: the new close button is still settling.
    send(events::exit_hit);
    waitForScene();
    wait(1s);
    EXPECT_EQ(heard("disable_gift_ground"), 0);
}

TEST_F(PetGames, AFingerHeldThroughACrashPressesNothing) {
    begin("button_endless_flying");
    // The finger goes down where the retry button will later appear and stays there through the
    // crash.
    pressAt(screen().at(0.3, 0.635));
    waitForEnd();
    EXPECT_EQ(get("player_flap1")->rotation, 90);
    // Without this the test would prove nothing: the finger has to be over the button when it is
    // lifted.
    ASSERT_TRUE(get("button_retry")->contentBounds().contains(screen().at(0.3, 0.635)));
    release();
    EXPECT_EQ(heard("retry_hit"), 0);
    // A fresh tap must still work, so the button was not simply left dead.
    retry();
}

TEST_F(PetGames, PolesKeepTakingTurnsFromOnePlayToTheNext) {
    // The y axis points down, so a pole whose y is past the middle stands in the lower half.
    const auto isUp = [&](const Handle<Object>& pole) { return pole->y > screen().H / 2; };
    openPetGame(*this, "button_endless_flying");
    for (int play = 0; play < 4; ++play) {
        const bool wasLastUp = isUp(findAll("pole").back());
        send(events::retry_hit);
        wait(100ms);
        // The first pole of the new play must differ from the last of the old one, so the turn is
        // not reset by a retry.
        EXPECT_NE(isUp(findAll("pole").front()), wasLastUp);
    }
}

TEST_F(PetGames, AMissileBlowsOnePipeAwayOrFliesOff) {
    begin("button_flappy_flyer");
    const auto pipes = [&] { return findAll("top").size() + findAll("bottom").size(); };
    const auto fireMissile = [&] {
        send(events::arm_missile);
        wait(1s);
        EXPECT_FALSE(find("missile"));
    };
    fireMissile();
    // One pipe of 24 is gone, so a hit removes a single pipe and not the pair.
    EXPECT_EQ(pipes(), 23);
    EXPECT_EQ(heard("asteroids_explosion"), 1);

    // With no pipe to meet, the missile must still be gone within the second, and without another
    // explosion.
    for (const auto& pipe : findAll("top")) pipe.remove();
    for (const auto& pipe : findAll("bottom")) pipe.remove();
    fireMissile();
    EXPECT_EQ(heard("asteroids_explosion"), 1);
}

TEST_F(PetGames, CardsTakeNoTapsWhileOneTurnsOrAWrongPairShows) {
    begin("button_matching");
    // Of two cards, one at least is not the first card's partner.
    auto cards = findAll("card_back");
    // The front of a card comes straight after its back among the table's children, and the
    // picture is the front's last child. A change in that order breaks this lookup.
    const auto iconOf = [](const Handle<Object>& back) {
        const auto& table = back->parent()->children();
        const auto front = *std::next(std::ranges::find(table, back));
        return front->asGroup()->children().back().as<Image>()->filename;
    };
    // An icon belongs to two cards, so if the second card matches the first, the third cannot. The
    // swap makes cards[1] a wrong partner for certain.
    if (iconOf(cards[0]) == iconOf(cards[1])) std::swap(cards[1], cards[2]);
    tap(cards[0]);
    wait(500ms);
    tap(cards[1]);
    wait(150ms);
    // Half a second after the first tap that card is still turning, so the tap on the second made
    // no sound. The same tap is accepted 150 ms later.
    EXPECT_EQ(heard("flip_card_sound"), 1);
    tap(cards[1]);
    wait(650ms);
    ASSERT_EQ(heard("ball_bounce_sound"), 1);
    wait(750ms);
    tap(cards[2]);
    wait(150ms);
    // The wrong pair is still showing, so the third card must not turn: the two flips are those of
    // the first and second cards.
    EXPECT_EQ(heard("flip_card_sound"), 2);
    EXPECT_EQ(findAll("card_back").size(), 16);
}

TEST_F(PetGames, BubblesTakeTwoTapsAndNoneWhilePaused) {
    begin("button_whackamole");
    const auto shielded = waitForTarget("Bubble.png");
    tap("button_pause");
    get("pause>cover")->takesInput = false;
    // With the cover set to let taps through, this one gets to the target itself. The pause has to
    // refuse it there, not just hide it behind the cover.
    tapAt(shielded->position());
    EXPECT_EQ(heard("good_tap_sound"), 0);
    tap("button_resume");
    tap(shielded);
    // The first tap only breaks the bubble, and the points come with the second.
    EXPECT_EQ(numberOf("running_score"), 0);
    tap(shielded);
    EXPECT_EQ(numberOf("running_score"), 100);
}

TEST_F(PetGames, BadBirdsCostTimeAndClocksGiveIt) {
    begin("button_whackamole");
    for (const auto& [look, change] : {std::pair{"devil", -5}, {"Alert.png", 5}}) {
        const auto target = waitForTarget(look);
        // Read straight before the tap, so that the running countdown does not blur the change of
        // 5 seconds.
        const int seconds = clockSeconds();
        tap(target);
        EXPECT_EQ(clockSeconds(), seconds + change);
    }
}

TEST_F(PetGames, ClearingASinkingWaveBringsOnlyOneNewWave) {
    begin("button_whackamole");
    // By now the wave has begun to sink by itself. Clearing it at this point gives two reasons for
    // a new wave, and only one may count.
    wait(5s + 100ms);
    // Some targets need two taps, so each is tapped until its handle turns empty.
    for (const auto& target : findAll("target")) {
        while (target) tap(target);
    }
    const auto next = get("target");
    // The new target has to live out its own time: still there 5000 ms after it was found, and
    // gone 100 ms later.
    wait(4750ms + 250ms);
    EXPECT_TRUE(next);
    wait(100ms);
    EXPECT_FALSE(next);
}

}  // namespace
}  // namespace player
