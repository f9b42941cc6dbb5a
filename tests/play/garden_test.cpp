// The garden, its greenhouse, the seed tray and the seed shop.

#include "game/data/crops.hpp"
#include "game/utility/animation.hpp"
#include "play/play_test.hpp"

namespace player {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Plays the garden from planting to eating, with the greenhouse, seed shop and grown plant card on
// the way. Most tests write a garden save before the game starts, with planting times set back
// from the clock, so crops are ripe or growing from the outset. A planting runs in a fixed order:
// drag a seed to the first free pile, let it settle, drag the can there, then tap the card. Until
// that last tap the greenhouse takes nothing else, so a test that sows again must water first.
constexpr char kSeedIcon[] = "garden_inventory>item_icon";
constexpr char kCard[] = "seed_planted_card";
constexpr char kFlash[] = "watercan_flash.png";
// The shop panel has a button of the same name, so the parent must be given.
constexpr char kClose[] = "greenhouse>button_close";

class Garden : public PlayTest {
protected:
    /// `ages` gives the piles on which corn grows, each with the seconds since its planting.
    void startInGreenhouse(const std::vector<std::string>& seeds,
                           const std::map<int, ClockSeconds>& ages = {}) {
        // The save is written before the game reads it, so the seeds and piles are loaded just as
        // a player's would be.
        start([&](FileParsing& files) {
            SceneData saved;
            for (const std::string& seed : seeds) {
                saved.seedData.push_back(
                    {seed, "assets/images/garden/seed_" + seed + ".png", "button_seed_" + seed});
            }
            for (const auto& [number, age] : ages) {
                // An age of kSecondsToRipen is ripe at once, 0 was planted just now, and a
                // negative age lies in the future.
                saved.plantedSeedData[number] = {"corn", machine.clock.now() - age};
            }
            files.saveGardenData(saved);
        });
        enterGreenhouse();
    }

    void enterGreenhouse() {
        // A ripe crop brings up a card at the start that holds the whole screen, so it has to go
        // before the pet can walk.
        if (sees("plant_grown")) tap("plant_grown");
        walkTo(rooms::kGarden);
        tap("button_pot");
    }

    SceneData garden() { return saves().getGardenData(); }
    Vec2 pile(int number) { return get("pile" + std::to_string(number))->position(); }
    // The dirt animation sits on the pile that takes the next seed, so its position tells which
    // one is free.
    Vec2 digging() { return get("dirt_animation")->position(); }

    // The wait lets the seed settle in the earth; the can does nothing before that. A refused seed
    // stays in the tray.
    void sow(Vec2 place) {
        drag(kSeedIcon, place);
        wait(700ms);
    }

    // Needs a fresh seed in this pile. The card is not yet up after 1.5 seconds, hence the wait of
    // 2.
    void waterAndDismiss(int number) {
        drag("water_can", pile(number));
        wait(2s);
        tap(kCard);
    }
};

TEST_F(Garden, ASeedIsBoughtPlantedWateredPickedADayLaterAndEaten) {
    startInGreenhouse({});
    tapAndWait("button_seeds");
    tap("button_seed_cauliflower>button_purchase");
    EXPECT_EQ(pet().coins, 500);
    EXPECT_TRUE(sees("button_seed_cauliflower>1"));
    tap("button_seed_corn>button_purchase");
    EXPECT_EQ(alert()->title, "Not enough!");
    dismissAlerts();
    tapAndWait("shop_panel>button_close");

    sow(pile(1));
    waterAndDismiss(1);
    EXPECT_THAT(garden().seedData, IsEmpty());
    tap(kClose);

    // Restarting 60 seconds short of ripeness must still show a seedling, and stepping away for
    // those 60 seconds must finish it.
    const ClockSeconds left = garden().plantedSeedData.at(1).ripeAt() - machine.clock.now();
    restart(std::chrono::seconds(left - 60));
    dismissAlerts();
    enterGreenhouse();
    EXPECT_TRUE(sees("seedling"));
    tap(kClose);
    stepAway(60s);
    dismissAlerts();
    tap("button_pot");
    EXPECT_FALSE(sees("seedling"));

    forgetEvents();
    tap("crop");
    EXPECT_EQ(heard("update_cauliflower"), 0) << "the seed's row must not count the crop";
    EXPECT_EQ(heard("updateNotifications"), 1);
    EXPECT_THAT(garden().plantedSeedData, IsEmpty());
    EXPECT_THAT(garden().inventory, ElementsAre(cropEntry("cauliflower")));

    tap(kClose);
    const int food = pet().food;
    drag("inventory>item_icon", screen().at(0.5, 0.65));
    wait(3s);
    EXPECT_GT(pet().food, food);
    EXPECT_THAT(garden().inventory, IsEmpty());
}

TEST_F(Garden, TheGrownPlantCardHoldsTheScreenUntilItIsTappedAway) {
    start([&](FileParsing& files) {
        SceneData saved;
        saved.plantedSeedData[1] = {"corn", machine.clock.now() - kSecondsToRipen};
        files.saveGardenData(saved);
    });
    // tap() throws when something covers its target, while tapAt() just touches the place, which
    // is why the next attempt uses it.
    EXPECT_THROW(tap("button_menu"), Blunder);
    EXPECT_TRUE(sees("plant_grown"));
    tapAt(get("button_right")->contentBounds().centre());
    wait(600ms);
    EXPECT_TRUE(sees("plant_grown"));
    tap("plant_grown");
    wait(600ms);
    EXPECT_FALSE(sees("plant_grown"));
    EXPECT_EQ(scene(), "scene_bedroom");

    restart();
    const int coins = pet().coins;
    const int taps = saves().getTicks().petTaps;
    // The card lies over the pet, so this tap puts the card away and must not count as petting
    // too.
    tapAt(get("pet")->contentBounds().centre());
    EXPECT_FALSE(sees("plant_grown"));
    EXPECT_EQ(pet().coins, coins);
    EXPECT_EQ(saves().getTicks().petTaps, taps);

    walkTo(rooms::kGarden);
    tap("button_pot");
    EXPECT_TRUE(sees("item_corn.png"));
}

TEST_F(Garden, TheGrownPlantCardGoesWithATapOnTheCardAndNotBesideIt) {
    struct Tap {
        const char* where;
        /// In reference pixels from the middle of the picture, which is wider than its card.
        Vec2 offset;
        bool putsAway;
    };
    // The card ends somewhere between 285 and 325 pixels from the middle. Each round starts the
    // game anew to get a fresh card.
    const Tap taps[] = {{"the clear margin on the left", {-325, 0}, false},
                        {"the clear margin on the right", {325, 0}, false},
                        {"the card's left edge", {-285, 0}, true},
                        {"the card's right edge", {285, 0}, true},
                        {"Okay!", {0, 280}, true}};
    for (const Tap& tap : taps) {
        start([&](FileParsing& files) {
            SceneData saved;
            saved.plantedSeedData[1] = {"corn", machine.clock.now() - kSecondsToRipen};
            files.saveGardenData(saved);
        });
        tapAt(screen().centre() + screen().fromCanvas(tap.offset));
        // The two must differ: the card is still seen exactly when the tap should not put it away.
        EXPECT_NE(sees("plant_grown"), tap.putsAway) << tap.where;
    }
}

TEST_F(Garden, TheSecondHalfOfADoubleTapFindsNothingThatTheFirstBroughtUp) {
    start();
    walkTo(rooms::kGarden);
    const Vec2 pot = get("button_pot")->contentBounds().centre();
    waitToSettle(pot);
    tapAt(pot);
    wait(100ms);
    // The test proves something only if the seed button now lies where the pot was tapped.
    ASSERT_TRUE(get("button_seeds")->contentBounds().contains(pot));
    forgetEvents();
    tapAt(pot);
    wait(500ms);
    EXPECT_EQ(heard("menu_slide_sound"), 0);

    tap("button_seeds");
    wait(450ms);
    const Vec2 buy = get("button_seed_corn>button_purchase")->contentBounds().centre();
    // The shop has only just come up, so this tap must buy nothing. The same tap after the
    // settling time does buy.
    tapAt(buy);
    EXPECT_EQ(pet().coins, 1000);
    wait(TouchRouter::kSettleTime);
    tapAt(buy);
    EXPECT_LT(pet().coins, 1000);
}

TEST_F(Garden, OnlyTheFirstFreePileTakesASeed) {
    startInGreenhouse({"pumpkin", "pumpkin"}, {{1, kSecondsToRipen}, {3, 0}});
    EXPECT_EQ(digging(), pile(2));
    // Piles 1 and 3 are taken, and pile 4 is free but not the first, as pile 2 comes before it.
    for (const int refused : {1, 3, 4}) sow(pile(refused));
    EXPECT_EQ(garden().seedData.size(), 2);

    // A drop halfway between two piles still reaches pile 2.
    sow((pile(1) + pile(2)) * 0.5);
    EXPECT_EQ(garden().plantedSeedData.at(2).display_name, "pumpkin");
    EXPECT_EQ(digging(), pile(4));

    // Picking the crop frees pile 1, which then comes before pile 4 again.
    tap("crop");
    EXPECT_EQ(digging(), pile(1));
    waterAndDismiss(2);
    sow(pile(4));
    sow(pile(1));
    EXPECT_THAT(garden().plantedSeedData, ElementsAre(Key(1), Key(2), Key(3)));

    // The last seed was never watered.
    restart();
    enterGreenhouse();
    // The unwatered seed in pile 1 counts as well, so planting alone is enough to save it.
    EXPECT_EQ(findAll("seedling").size(), 3);
}

TEST_F(Garden, AFullGreenhouseTakesNoSeed) {
    std::map<int, ClockSeconds> ages;
    // Leaves only the last pile free, and the first of the two seeds fills it.
    for (int number = 1; number < kPileCount; ++number) ages[number] = 0;
    startInGreenhouse({"corn", "corn"}, ages);
    sow(pile(9));
    waterAndDismiss(9);
    EXPECT_FALSE(get("dirt_animation").as<FrameAnimation>()->active());
    for (int number = 1; number <= kPileCount; ++number) sow(pile(number));
    EXPECT_EQ(garden().seedData.size(), 1);
}

TEST_F(Garden, APlantingHoldsTheScreenUntilItsCardIsTapped) {
    startInGreenhouse({"corn", "corn"});
    // With no seed planted the can must do nothing, and the swipe below repeats this while a seed
    // is still settling.
    drag("water_can", pile(1));
    drag(kSeedIcon, pile(1));
    const Vec2 canPlace = get("water_can")->position();
    swipe(canPlace, pile(1));
    EXPECT_EQ(heard("watercan_sound"), 0) << "there is no seed in the earth yet";
    wait(700ms);

    // With a seed waiting for water, neither the shop, the close button nor a second seed may
    // react.
    tapAndWait("button_seeds");
    tap(kClose);
    swipe(get(kSeedIcon)->contentBounds().centre(), pile(2));
    EXPECT_FALSE(sees("shop_panel"));
    EXPECT_THAT(garden().plantedSeedData, ElementsAre(Key(1)));

    press("water_can");
    EXPECT_FALSE(find(kFlash));
    // Letting go over a pile without the new seed sends the can back, and its flash returns to ask
    // for water.
    moveTo(pile(9));
    release();
    EXPECT_TRUE(sees(kFlash));

    drag("water_can", pile(1));
    wait(100ms);
    // A second drag during the watering must neither move the can nor water again, so the sound is
    // heard once.
    drag("water_can", pile(1));
    EXPECT_EQ(get("water_can")->position(), canPlace);
    wait(1400ms);
    EXPECT_FALSE(sees(kCard));
    wait(2s);
    EXPECT_EQ(heard("watercan_sound"), 1);
    EXPECT_EQ(findAll("seedling").size(), 1);
    EXPECT_FALSE(find(kFlash));

    tap(kCard);
    EXPECT_EQ(heard("stop_seed_sound"), 1);
    sow(pile(2));
    EXPECT_THAT(garden().plantedSeedData, ElementsAre(Key(1), Key(2)));
}

TEST_F(Garden, InstagrowIsUsedOnlyOnWhatStillGrows) {
    // The clock has been set back since pile 4 was planted.
    startInGreenhouse({kInstagrow, kInstagrow, kInstagrow},
                      {{1, kSecondsToRipen}, {2, kSecondsToRipen - 30}, {3, 0}, {4, -5000}});
    // Pile 2 had 30 seconds to go and is ripe by the clock now, though it still shows a seedling.
    wait(31s);
    for (const int refused : {1, 2, 5}) drag(kSeedIcon, pile(refused));
    EXPECT_EQ(garden().seedData.size(), 3);
    EXPECT_EQ(findAll("crop").size(), 1);

    // The second try on pile 3 finds it ripe and uses nothing up. Three instagrows less two leave
    // one, and one crop becomes three.
    for (const int number : {3, 3, 4}) drag(kSeedIcon, pile(number));
    EXPECT_EQ(garden().seedData.size(), 1);
    EXPECT_EQ(findAll("crop").size(), 3);
    // What ripened while the screen was open is picked from the next opening on.
    EXPECT_TRUE(sees("seedling"));

    tap(kClose);
    tap("button_pot");
    EXPECT_EQ(findAll("crop").size(), 4);
    EXPECT_FALSE(sees("seedling"));
    tapAndWait("button_seeds");
    EXPECT_TRUE(find("button_seed_instagrow>1"));
}

TEST_F(Garden, ASeedRowIsUnlockedWithCoinsForGood) {
    // Exactly enough for the lock and one seed, so the purse ends at 0. The restart in between
    // shows that the unlocking was saved.
    startWith([](PetData& rich) { rich.coins = 9500; });
    enterGreenhouse();
    tapAndWait("button_seeds");
    tap("button_seed_pumpkin>lock");
    answer("Okay!");
    restart();
    enterGreenhouse();
    tapAndWait("button_seeds");
    tap("button_seed_pumpkin>button_purchase");
    EXPECT_EQ(pet().coins, 0);
    EXPECT_EQ(garden().seedData.size(), 1);
}

TEST_F(Garden, TheGreenhouseCoversTheGardenAndLeavesNothingBehind) {
    startInGreenhouse({"corn"});
    EXPECT_FALSE(sees("pet"));
    tapAt(get("button_left")->position());
    // Gives a change of room, had the arrow under the greenhouse taken the tap, time to show.
    waitForScene();
    EXPECT_EQ(scene(), "scene_garden");
    tap(kClose);
    EXPECT_TRUE(sees("pet"));
    EXPECT_FALSE(sees("button_paint"));

    const Census before = census();
    tap("button_pot");
    sow(pile(1));
    waterAndDismiss(1);
    forgetEvents();
    // Looked up beforehand, so that the tap on it can follow at once while the shop is still
    // sliding up.
    const auto close = findAll(kClose).front();
    tap("button_seeds");
    tap(close);
    EXPECT_EQ(heard("enable_pet_touch"), 1) << "the shop was on its way up";
    EXPECT_EQ(census().objects, before.objects);
    EXPECT_EQ(census().listeners, before.listeners);

    walkTo(rooms::kMall);
    EXPECT_TRUE(sees("button_paint"));
}

TEST_F(Garden, SavedSeedsThatAreNoCropAreLeftOut) {
    start();
    quit();
    // Neither a turnip nor instagrow can grow, and the seed's name is no crop. Only the corn in
    // pile 3 is kept, ripe since its planting time is long past, so pile 1 is the first free one.
    folder.write("garden.json", R"({"inventory": [],
        "seedData": [{"display_name": "../icon", "itemFilename": "assets/images/icon.png", "file": "x"}],
        "plantedSeedData": {"1": {"display_name": "turnip", "timePlanted": 1},
                            "2": {"display_name": "instagrow", "timePlanted": 1},
                            "3": {"display_name": "corn", "timePlanted": 1}}})");
    start();
    takeErrors();
    enterGreenhouse();
    EXPECT_EQ(findAll("crop").size(), 1);
    EXPECT_EQ(digging(), pile(1));
    EXPECT_FALSE(find(kSeedIcon));
}

}  // namespace
}  // namespace player
