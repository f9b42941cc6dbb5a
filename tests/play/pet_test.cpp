/*
 * Plays through the pet's life with events, taps and drags on a simulated machine, then compares
 * the saved data, the parts on view and the sounds heard. A test starts the game, often with a
 * prepared pet, acts, and lets simulated time run where an animation has to finish before the
 * check. Random draws are fixed in advance where the outcome hangs on them. A restart within a
 * test separates what comes back from the save from what belonged only to the running game.
 * Expected coin counts build on a new pet's 1000 coins.
 */
#include <climits>

#include "play/play_test.hpp"

namespace player {
namespace {

// The values are the results that the draw from 1 to 3 must give for each trick, so the order
// matters: kFly is 2 and kBounce is 3.
enum Trick { kCompress = 1, kFly, kBounce };

// The helpers here look at the live objects on the stage, while pet() from the base class reads
// the save, so a test can check that both agree.
class PetTest : public PlayTest {
protected:
    // The draw must be fixed before the tap, because the tap is what picks the trick.
    void tapFor(Trick trick) {
        machine.random.fix(1, 3, {trick});
        tap("pet");
    }

    void wear(const std::string& slot, const std::string& picture) {
        send(events::equip_item, {"assets/images/items/" + picture, slot});
    }

    /// In fractions of the screen's height.
    double heightOf(std::string_view path) {
        // Takes the object's origin through its transform to a point on the screen. Since y grows
        // downwards, a smaller fraction is higher up: 0.4 is the centred pet, 0.65 the resting
        // one.
        return get(path)->contentTransform().apply({}).y / screen().H;
    }

    /// Those of the pet's showing parts that have one of these names, from back to front.
    std::vector<std::string> drawingOrder(const std::vector<std::string>& names) {
        std::vector<std::string> order;
        get("pet").as<Group>()->forEachDescendant([&](const Handle<Object>& part) {
            // Hidden parts are left out, and a name met twice is listed twice, so comparing the
            // result with a list of names also catches missing and doubled parts.
            if (part->isShowing() && std::ranges::count(names, part->name)) {
                order.push_back(part->name);
            }
        });
        return order;
    }

    // The wings alone decide, as their picture comes from a folder named after the color.
    bool isColored(const std::string& color) {
        return sees("pet>assets/images/pet/" + color + "/others/Wings.png");
    }
};

TEST_F(PetTest, TiredAndSadBeginAtTheirThresholds) {
    start();
    // These two changes stop one point short of the thresholds, and the single points sent later
    // cross them, so both sides of each boundary are checked.
    send(events::setEnergy, {-84});
    send(events::setHealth, {-85});
    EXPECT_FALSE(alert() || sees("eyelid_tired_left") || sees("tear_left"));

    send(events::setEnergy, {-1});
    EXPECT_EQ(alert()->title, "Sleepy Pet");
    send(events::doPetAwake);
    EXPECT_TRUE(sees("eyelid_tired_left"));
    send(events::setHealth, {-1});
    EXPECT_TRUE(sees("tear_left"));

    // The four points do not dry the tears after a restart, because a start applies the higher
    // limit of 20 to health.
    send(events::setHealth, {4});
    restart();
    EXPECT_TRUE(sees("tear_left")) << "a start is sad up to 20";
    EXPECT_FALSE(sees("eyelid_tired_left"));
}

TEST_F(PetTest, TapsPayUntilTheAllowanceIsSpentAndNotDuringATrick) {
    startWith([](PetData& pet) { pet.health = 50; });
    for (int round = 0; round < 7; ++round) {
        tap("pet");
        // The second tap of a round falls into the trick that the first one began and must do
        // nothing, hence 7 sounds for 14 taps.
        tap("pet");
        wait(2100ms);
    }
    EXPECT_EQ(heard("pet_tap_sound"), 7);
    // Five of the seven tricks pay, each with 1 coin and 4 health: 1000 + 5 is 1005 and 50 + 5 * 4
    // is 70. The last two still play but find the allowance at 0.
    EXPECT_EQ(pet().coins, 1005);
    EXPECT_EQ(pet().health, 70);
    EXPECT_EQ(saves().getTicks().petTaps, 0);
}

TEST_F(PetTest, ASickPetIgnoresTapsButPaysForTheBallWhichCheersItOnlyUpTo40) {
    startWith([](PetData& pet) {
        pet.isSick = true;
        pet.health = 39;
    });
    tap("pet");
    for (int kick = 0; kick < 12; ++kick) {
        send(events::pet_ball_tap);
        // Health counts before the gain: 39 is below 40, so the full 3 points bring it to 42, and
        // the later kicks add nothing. Coins have a limit of their own, with 10 of the 12 kicks
        // paid.
        send(events::setHealth, {3, "ball"});
    }
    EXPECT_EQ(heard("pet_tap_sound"), 0);
    EXPECT_EQ(pet().coins, 1010);
    EXPECT_EQ(pet().health, 42);
}

TEST_F(PetTest, ASadPetSulksAfterATapUntilItIsCheeredUp) {
    startWith([](PetData& pet) { pet.health = 0; });
    tap("pet");
    wait(3s);
    // Three seconds are enough for a trick to end, so it is the sulking that blocks this tap and
    // not a trick still running.
    tap("pet");
    EXPECT_EQ(heard("pet_tap_sound"), 1);

    send(events::setHealth, {50});
    EXPECT_FALSE(sees("tear_left") || pet().isSad);
    tap("pet");
    EXPECT_EQ(heard("pet_tap_sound"), 2);
}

TEST_F(PetTest, ALevelUpDropsTheExperienceAboveItsNeed) {
    startWith([](PetData& pet) {
        pet.currentExp = 18;
        pet.health = 50;
    });
    send(events::game_finished);
    EXPECT_EQ(alert()->message, "Congratulations, you reached level 2!");
    EXPECT_EQ(heard("leveled_up"), 1);
    const PetData now = pet();
    // Experience is 0 and not a remainder carried into level 2.
    EXPECT_EQ(std::tuple(now.level, now.currentExp, now.energy, now.health),
              std::tuple(2, 0, 90, 60));
}

TEST_F(PetTest, ARestartKeepsWhatPlayHasEarned) {
    start([](FileParsing& files) {
        files.changePetData([](PetData& pet) {
            pet.currentExp = 18;
            pet.food = pet.health = 50;
        });
        files.changeSceneData("kitchen", [](SceneData& kitchen) {
            // The pear is the one item in the kitchen, which leaves no doubt about what the drag
            // by item_icon picks up.
            kitchen.inventory = {
                {"Pear", "assets/images/food/Fruit Items/fruit1.png", "button_pear"}};
        });
    });
    tap("pet");
    walkTo(rooms::kKitchen);
    drag("item_icon", get("pet")->position());
    EXPECT_EQ(alert()->title, "Level up!");

    restart();
    const PetData now = pet();
    // The tap gave 4 of the 6 points of health and took one from the allowance of five, leaving 4.
    // The pear accounts for the rest and for the food.
    EXPECT_EQ(std::tuple(now.food, now.health, saves().getTicks().petTaps), std::tuple(54, 56, 4));
    EXPECT_TRUE(sees("HUD>2") && sees("HUD>1001"));
}

TEST_F(PetTest, ThePetTakesTapsAgainAfterARoomIsLeftWithItsPanelOpen) {
    start();
    walkTo(rooms::kKitchen);
    tapAndWait("button_shop");
    // Changes the scene directly while the shop panel is still open, so nothing has closed the
    // panel first. A block on taps that outlived the room would silence the tap below.
    app().changeScene(rooms::kLab.scene);
    waitForScene();
    tap("pet");
    EXPECT_EQ(heard("pet_tap_sound"), 1);
}

TEST(PetIdleSounds, TheyTellOfTheWorstTroubleAndComeAgain) {
    struct Case {
        bool isSick;
        int energy, health, food;
        std::string_view sound;
    };
    // Each row sits at a boundary. Sickness outranks tiredness, which begins at energy 15, and the
    // idle sound needs at least 40 health and 25 food. One point less of either brings silence.
    for (const Case& each : {Case{true, 15, 40, 25, "pet_sick_sound"},
                             {false, 15, 40, 25, "pet_sleepy_sound"},
                             {false, 16, 40, 25, "pet_idle_sound"},
                             {false, 16, 39, 25, ""},
                             {false, 16, 40, 24, ""}}) {
        Player player;
        // Both waits are fixed at the shortest value, 60 seconds, so the sound is due at 60 and
        // 120 seconds and 121 seconds hold exactly two.
        player.machine.random.fix(60'000, 90'000, {60'000, 60'000});
        player.start([&](FileParsing& files) {
            files.changePetData([&](PetData& pet) {
                std::tie(pet.isSick, pet.energy, pet.health, pet.food) =
                    std::tie(each.isSick, each.energy, each.health, each.food);
            });
        });
        player.wait(121s);
        for (const char* sound : {"pet_sick_sound", "pet_sleepy_sound", "pet_idle_sound"}) {
            EXPECT_EQ(player.heard(sound), sound == each.sound ? 2 : 0) << sound;
        }
    }
}

TEST_F(PetTest, NoCountOverflows) {
    startWith([](PetData& pet) {
        pet.level = kMaxLevel;
        pet.currentExp = kMaxCount;
    });
    // Adding INT_MAX to a positive count would overflow a signed int, so the sum has to be limited
    // without first being formed in that type. Coins stop at kMaxCount and food at 100.
    send(events::addToCoinCount, {INT_MAX});
    send(events::setFood, {INT_MAX});
    send(events::game_finished);
    restart();
    const PetData now = pet();
    EXPECT_EQ(std::tuple(now.coins, now.food, now.level), std::tuple(kMaxCount, 100, kMaxLevel));
}

TEST_F(PetTest, ItemsFeedCureCleanAndGrow) {
    startWith([](PetData& pet) {
        pet.level = 5;
        pet.food = pet.health = pet.energy = 30;
        pet.isSick = pet.isDirty = true;
    });
    const PetData before = pet();
    send(events::use_item, {"button_unheard_of"});
    // An unknown item must change no field at all, so the whole record is compared.
    EXPECT_EQ(pet(), before);
    EXPECT_FALSE(sees("beak_open"));

    send(events::use_item, {"button_mocha"});
    // From 30 each, the mocha adds 46 food, 16 health and 4 energy. It neither cures nor cleans,
    // so both marks stay on view.
    EXPECT_EQ(std::tuple(pet().food, pet().health, pet().energy), std::tuple(76, 46, 34));
    EXPECT_TRUE(sees("beak_open") && sees("sick_marker") && sees("body_normal_dirty"));

    send(events::use_item, {"button_allinone"});
    EXPECT_EQ(pet().currentExp, 2 + 2 + 5 + 5);
    EXPECT_FALSE(pet().isSick || pet().isDirty || sees("sick_marker") || sees("body_normal_dirty"));

    send(events::use_item, {"button_levelup"});
    // The 14 points gathered so far are dropped with the new level.
    EXPECT_EQ(std::tuple(pet().level, pet().currentExp), std::tuple(6, 0));

    // Each use multiplies the scale by 1.1, and the result is kept through a restart. After 1.9965
    // the next step would give 2.19615, so it is held at 2.0, and a further use leaves it there.
    for (const double scale : {1.65, 1.815, 1.9965, 2.0, 2.0}) {
        send(events::use_item, {"button_grow"});
        restart();
        EXPECT_NEAR(get("pet")->yScale, scale, 1e-9);
    }
}

TEST_F(PetTest, APurchaseIsPaidOnlyWhenItsPriceIsSoundAndCovered) {
    start();
    std::string calls;
    PurchaseItem item{.handleUnlock = [&] { calls += "unlock "; },
                      .handleBuy = [&] { calls += "buy "; },
                      .unlockShop = [&] { calls += "row "; }};
    // No price, a negative price and a price one coin above the 1000 owned must all leave the
    // coins and handlers alone.
    for (const auto price : {std::optional<int>(), {-1}, {1001}}) {
        send(events::coin_purchase, {item, price});
    }
    EXPECT_EQ(alert()->title, "Not enough!");

    // The name selects the handler: "unlock" and "buy" have their own, and another name goes to
    // unlockShop.
    for (const char* name : {"unlock", "buy", "button_apple"}) {
        item.name = name;
        send(events::coin_purchase, {item, 250});
    }
    // An item without handlers is still paid for, and calling an empty std::function would throw.
    // It is the fourth payment of 250, which takes the coins from 1000 to exactly 0.
    send(events::coin_purchase, {{}, 250});
    EXPECT_EQ(calls, "unlock buy row ");
    EXPECT_EQ(heard("unlock_sound"), 3);
    EXPECT_EQ(heard("confirm_coin_purchase"), 1);
    EXPECT_EQ(pet().coins, 0);
}

TEST_F(PetTest, TricksLiftTheBodyOffItsShadowAndEndOnTime) {
    start();
    wear("hats", "Hat1.2.png");
    send(events::scrub_pet);
    const double floor = heightOf("shadow.png");
    const double hat = heightOf("worn_hats");

    for (const auto& [trick, time] : {std::pair{kFly, 2000ms}, {kBounce, 1100ms}}) {
        tapFor(trick);
        wait(700ms);
        // In the air the body is higher by 0.05 of the screen for each unit of the pet's scale,
        // while the shadow stays on the floor.
        EXPECT_NEAR(heightOf("body_flying"), 0.65 - 0.05 * kPetStartScale, 0.005);
        EXPECT_EQ(heightOf("shadow.png"), floor);
        // Brings the clock to 50 ms before the trick's end, and the next wait to 50 ms after it.
        // For kFly that is 700 + 1250 = 1950 ms, then 2050 ms.
        wait(time - 750ms);
        EXPECT_FALSE(sees("body_normal"));
        wait(100ms);
        EXPECT_DOUBLE_EQ(heightOf("body_normal"), 0.65);
        EXPECT_DOUBLE_EQ(heightOf("worn_hats"), hat);
    }
}

TEST_F(PetTest, NothingStrandsThePetOnItsWayUpOrDown) {
    start();
    send(events::center_pet);
    wait(100ms);
    // The trick begins while the pet is still rising and must not stop it short of 0.4.
    tapFor(kCompress);
    wait(400ms);
    EXPECT_DOUBLE_EQ(heightOf("pet"), 0.4);

    send(events::reset_pet_position);
    wait(100ms);
    send(events::center_pet);
    wait(500ms);
    EXPECT_DOUBLE_EQ(heightOf("pet"), 0.4);

    send(events::center_pet);
    // The reset without animation comes straight after the start of a rise. If that rise went on,
    // the pet would end at 0.4 instead of 0.65.
    send(events::reset_pet_position, {.skipAnim = true});
    wait(500ms);
    EXPECT_DOUBLE_EQ(heightOf("pet"), 0.65);
}

TEST_F(PetTest, ABathTakesAHundredScrubsBurstsThriceAndLeavesNothingBehind) {
    startWith([](PetData& pet) { pet.isDirty = true; });
    // Counted before the bath, so that bubbles, drops or stars left over at the end show up as a
    // difference.
    const std::size_t objects = census().objects;
    for (int scrub = 0; scrub < 99; ++scrub) send(events::scrub_pet);
    EXPECT_TRUE(pet().isDirty);
    send(events::scrub_pet);
    EXPECT_FALSE(pet().isDirty || sees("body_normal_dirty"));
    EXPECT_EQ(findAll("pet>Bubble.png").size(), 20);

    send(events::wash_bubbles);
    wait(700ms);
    send(events::doPetAwake);  // a stop in the middle of the rinse
    wait(500ms);
    EXPECT_FALSE(find("pet_bubbles"));

    waitUntil([this] { return sees("pet>Waterdrop.png"); });
    send(events::dry_pet);
    send(events::doEnjoyBehavior);  // and one while a drop falls
    wait(3s);
    EXPECT_EQ(heard("do_pet_star_effect"), 3);
    EXPECT_EQ(census().objects, objects);
}

TEST_F(PetTest, EachColorKeepsWhatWasScrubbedOffItsDirtUntilItIsScrubbedClean) {
    const auto scrub = [this](int times) {
        for (int i = 0; i < times; ++i) send(events::scrub_pet);
    };
    startWith([](PetData& pet) {
        pet.isDirty = true;
        pet.color = "red";
    });
    scrub(50);
    send(events::change_pet_color, {"blue"});
    // Blue has had no scrubbing, so its dirt is at full strength although red's is half gone.
    EXPECT_EQ(get("body_normal_dirty")->alpha, 1);

    send(events::use_item, {"button_allinone"});
    send(events::pet_is_dirty);
    send(events::change_pet_color, {"red"});
    EXPECT_TRUE(sees("body_normal_dirty"));
    // Red's 50 scrubs out of 100 survive the cure made while the pet was blue, so 50 more finish
    // the job. Only then does new dirt start at full strength.
    EXPECT_DOUBLE_EQ(get("body_normal_dirty")->alpha, 0.5);
    scrub(49);
    EXPECT_TRUE(pet().isDirty);
    scrub(1);
    EXPECT_FALSE(pet().isDirty);
    send(events::pet_is_dirty);
    EXPECT_EQ(get("body_normal_dirty")->alpha, 1);
}

TEST_F(PetTest, TryOnsAreNeverSavedAndAnUndoGoesBackToTheKeptColor) {
    startWith([](PetData& pet) { pet.color = "red"; });
    wear("hats", "Hat1.2.png");
    const PetData saved = pet();

    send(events::temp_equip_item, {"assets/images/items/Glasses3.png", "hats"});
    // The false makes this a color on trial, which is shown but not saved. The next color,
    // "tartan", is not taken, so green stays on view.
    send(events::change_pet_color, {"green", false});
    send(events::change_pet_color, {"tartan"});
    EXPECT_TRUE(isColored("green") && sees("pet>Glasses3.png"));
    EXPECT_FALSE(isColored("red") || sees("pet>Hat1.2.png"));
    send(events::reset_pet_position);
    send(events::undo_pet_color);
    restart();
    EXPECT_EQ(pet(), saved);
    EXPECT_TRUE(isColored("red") && sees("pet>Hat1.2.png"));

    send(events::change_pet_color, {"pink"});
    send(events::reset_pet_position);
    send(events::change_pet_color, {"yellow"});
    // Pink and yellow were both sent without the false. The undo goes back to pink, the color worn
    // at the reset between them, and the save follows.
    send(events::undo_pet_color);
    EXPECT_TRUE(isColored("pink"));
    EXPECT_EQ(pet().color, "pink");
}

TEST_F(PetTest, AWigHidesTheTuftThroughEveryPoseUntilItIsTakenOff) {
    start();
    wear("hair", "Hat1.2.png");
    tapFor(kBounce);
    EXPECT_FALSE(sees("pet>hair"));
    // A trick and a new color both change the pet's parts, and neither may bring the tuft back
    // while the hair slot is filled.
    send(events::change_pet_color, {"red"});
    EXPECT_FALSE(sees("pet>hair"));
    send(events::unequip_item, {"hair"});
    EXPECT_TRUE(sees("pet>hair"));
    EXPECT_TRUE(pet().accessories.empty());
}

TEST_F(PetTest, TheDrawingOrderHoldsThroughSleepANewColorAndARestart) {
    const std::vector<std::string> order{"worn_tail",    "wing_left",         "eyelid_left",
                                         "worn_pattern", "worn_clothing",     "worn_glasses",
                                         "worn_hats",    "body_normal_dirty", "sick_marker"};
    startWith([](PetData& pet) { pet.isSick = pet.isDirty = true; });
    // The slots are filled in another order than the one drawn, so the layers cannot simply follow
    // the order of dressing.
    for (const char* slot : {"hats", "glasses", "clothing", "tail", "pattern"}) {
        wear(slot, "Hat1.2.png");
    }
    for (const char* color : {"green", "blue"}) {
        send(events::change_pet_color, {color});
        send(events::doPetSleep);
        wait(2s);
        EXPECT_EQ(drawingOrder(order), order);
        // Makes the second color run on a pet that was put together again from the save.
        restart();
    }
}

}  // namespace
}  // namespace player
