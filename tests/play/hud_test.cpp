// What outlives every room: the HUD, time away with its reminders, and the presents.
#include <nlohmann/json.hpp>

#include "game/utility/widgets/meter.hpp"
#include "play/play_test.hpp"

namespace player {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

using Hud = PlayTest;

// The pulse starts at 14 and stops at 15. Every new value is followed by an exact comparison with
// the resting scale, so an update must put the heart back to rest at once and not let an older
// pulse carry on.
TEST_F(Hud, ANeedPulsesOnlyBelowFifteen) {
    start();
    const auto heart = get("HUD>heart").as<Meter>();
    const double rest = heart->xScale;

    send(events::update_health, {0});
    // An empty need keeps a sliver of 0.05 in its fill instead of shrinking to a scale of zero.
    EXPECT_DOUBLE_EQ(heart->fill->yScale, 0.05);
    wait(200ms);
    send(events::update_health, {14});
    // The pulse for the value 0 has had 200 ms to run by now. Equality right after the send means
    // that the new value begins its own pulse from the resting scale.
    EXPECT_EQ(heart->xScale, rest);
    wait(750ms + 300ms);
    EXPECT_NEAR(heart->xScale, 1.2 * screen().sx, 0.01);

    send(events::update_health, {15});
    // Checked twice: first that the pulse of the value 14 is dropped at once, then, 200 ms later,
    // that no new one has begun.
    EXPECT_EQ(heart->xScale, rest);
    wait(200ms);
    EXPECT_EQ(heart->xScale, rest);
}

TEST_F(Hud, TheCoinTotalIsSavedAndAlwaysFitsItsPill) {
    start();
    send(events::set_coin_text, {kMaxCount});
    EXPECT_EQ(pet().coins, kMaxCount);
    // The text is looked up by its digits, so this line relies on kMaxCount being 999999999. The
    // right edge is pinned at 0.84 of the width and the widest total may grow left only as far as
    // 0.6.
    const Box text = get("999999999")->contentBounds();
    EXPECT_GT(text.xMin, 0.6 * screen().W);
    EXPECT_NEAR(text.xMax, 0.84 * screen().W, 0.01);
}

TEST_F(Hud, TheButtonsSlideToFixedPlacesAndHideWithTheStrip) {
    start();
    const auto camera = get("button_camera");
    send(events::hideDeco);
    wait(200ms);
    // This second request arrives while the first slide is still under way. The target is reckoned
    // from originalY and not from where the button happens to be, so the way stays 0.3 of the
    // height and does not add up.
    send(events::hideDeco);
    wait(400ms);
    EXPECT_DOUBLE_EQ(camera->y, camera->originalY - 0.3 * screen().H);
    send(events::showDeco);
    wait(400ms);
    EXPECT_DOUBLE_EQ(camera->y, camera->originalY);

    send(events::hide_HUD_buttons);
    send(events::hideHUD);
    // Two separate reasons hide the buttons here, and this lifts only one of them. They must stay
    // hidden until showHUD brings the whole strip back.
    send(events::show_HUD_buttons);
    EXPECT_FALSE(sees("button_camera"));
    send(events::showHUD);
    EXPECT_TRUE(sees("button_camera"));
}

class TimeAway : public PlayTest {
protected:
    // The planting time is stored as now minus the age. Corn takes 24 hours in these tests, so an
    // age of 23h leaves one hour to go and 24h is already grown.
    void plant(FileParsing& files, int pile, std::chrono::seconds age) {
        files.changeSceneData("garden", [&](SceneData& garden) {
            garden.plantedSeedData[pile] = {"corn", machine.clock.now() - age.count()};
        });
    }

    /// Lets the clock run on while the game stays in front.
    void stayFor(std::chrono::seconds time) {
        // The clock jumps without a suspend or resume, so nothing is treated as an absence. The
        // short wait afterwards gives the game frames in which to notice the new time.
        machine.clock.time += time;
        wait(100ms);
    }
};

// Each row runs twice, awake and asleep, with a Player of its own, so no wear or count carries
// over from one case to the next.
TEST(TimeAwayTable, HoursAwayWearOnThePet) {
    struct Case {
        std::chrono::minutes away;
        bool isDrained, isDirty, isSick, getsPresents;
        int hoursTowardsPresents;
    };
    // Each limit is met by a row that lies exactly on it: 6 hours drain, 10 make dirty and 12 make
    // sick. The first row stops one minute short of 6 hours, so it counts 5 hours and leaves the
    // pet as it was.
    for (const Case& each : {Case{5h + 59min, false, false, false, false, 5},
                             {6h, true, false, false, false, 6},
                             {10h, true, true, false, false, 10},
                             {12h, true, true, true, false, 12},
                             {30h, true, true, true, true, 0}}) {
        for (const bool sleeps : {false, true}) {
            SCOPED_TRACE(testing::Message() << each.away.count() << " min, asleep: " << sleeps);
            Player player;
            player.start([&](FileParsing& files) {
                // Halfway energy lets both outcomes show: an awake pet falls from 50 to 0 and a
                // sleeping one rises to 100.
                files.changePetData([](PetData& pet) { pet.energy = 50; });
            });
            if (sleeps) player.send(events::lamp_hit);
            player.restart(each.away);

            const PetData pet = player.saves().getPetData();
            // Sleep changes the outcome for energy alone; health and food fall to 0 either way.
            EXPECT_EQ(pet.energy, each.isDrained ? (sleeps ? 100 : 0) : 50);
            EXPECT_EQ(pet.health, each.isDrained ? 0 : 100);
            EXPECT_EQ(pet.food, each.isDrained ? 0 : 100);
            EXPECT_EQ(pet.isDirty, each.isDirty);
            EXPECT_EQ(pet.isSick, each.isSick);
            EXPECT_EQ(player.findAll("gift").size(), each.getsPresents ? 1U : 0U);
            // What is left over an hour, or over a day, is dropped.
            const TicksData ticks = player.saves().getTicks();
            // After 5h 59min the count is 5 and the 59 minutes are not kept. After 30 hours the
            // presents have come and the count is 0, not 6.
            EXPECT_EQ(std::tuple(ticks.totalTicks, ticks.totalTime, ticks.hourTicks),
                      std::tuple(each.hoursTowardsPresents, 0, 0));
        }
    }
}

TEST_F(TimeAway, TheFirstCheckWritesItsCountsAlsoWhenTheyAreNothing) {
    launch();
    const auto counts = nlohmann::json::parse(folder.read("gametime.json"));
    // The fallback of -1 makes a missing key fail, where a fallback of 0 would hide that nothing
    // was written.
    EXPECT_EQ(counts.value("totalTime", -1), 0);
    EXPECT_EQ(counts.value("totalTicks", -1), 0);
}

TEST_F(TimeAway, WholeHoursAddUpToPresentsAndASetBackClockIsChargedOnce) {
    start([](FileParsing& files) {
        // Both counters begin at 0, so the 7 and 10 expected at the end can come only from the
        // refill that goes with the presents.
        files.changeTicks([](TicksData& ticks) { ticks.petTaps = ticks.petBallCoinBounces = 0; });
    });
    // Absences under an hour are kept until they make a whole one: 40 and 40 minutes give one hour
    // and the other 20 minutes are dropped, which is why the third 40 still leaves 1. Then 40
    // minutes and 9h add 9. The clock set back by 3h takes 3 away, and the following absence of 0h
    // takes nothing more.
    const std::pair<std::chrono::minutes, int> hoursCountedAfter[] = {
        {40min, 0}, {40min, 1}, {40min, 1}, {9h, 10}, {-3h, 7}, {0h, 7}, {1h, 8}, {15h, 23}};
    for (const auto& [away, hours] : hoursCountedAfter) {
        stepAway(away);
        EXPECT_EQ(saves().getTicks().totalTicks, hours) << away.count() << " min";
    }
    EXPECT_EQ(heard("do_presents"), 0);

    // The next draw from 4 to 8 is fixed at 7 and turns up below as the new petTaps.
    machine.random.fix(4, 8, {7});
    // 23 and 5 hours make 28, more than a day, so the presents come once and the count goes back
    // to 0 without keeping the 4 hours beyond it.
    stepAway(5h);
    EXPECT_EQ(heard("do_presents"), 1);
    TicksData ticks = saves().getTicks();
    // The presents are only required to exist. Taking them out of the copy lets all the other
    // fields be compared in one go.
    EXPECT_FALSE(std::exchange(ticks.presents, {}).empty());
    EXPECT_EQ(ticks,
              (TicksData{.petTaps = 7, .petBallCoinBounces = 10, .totalTime = 0, .totalTicks = 0}));
}

TEST_F(TimeAway, APetThatSleptIsRestedOnceWhetherResumedOrStartedAgain) {
    for (const bool startsAgain : {false, true}) {
        SCOPED_TRACE(startsAgain ? "started again" : "resumed");
        const auto goAway = [&] { startsAgain ? restart(7h) : stepAway(7h); };
        startWith([](PetData& pet) { pet.energy = 30; });
        send(events::lamp_hit);
        goAway();
        EXPECT_EQ(pet().energy, 100);
        EXPECT_FALSE(pet().wasSleeping);
        EXPECT_FALSE(app().blackScreen->isVisible);

        // The pet is awake by now, so the same 7 hours wear it down to 0. Had the sleep been
        // remembered, it would be rested to 100 again.
        goAway();
        EXPECT_EQ(pet().energy, 0);
    }
}

TEST_F(TimeAway, RemindersCountFromLeavingAndFollowTheAlertsOption) {
    // At these ages, pile 1 has one hour left after the stay of two hours, while pile 2 has
    // ripened in front of the player and needs no reminder.
    start([&](FileParsing& files) {
        plant(files, 1, 21h);
        plant(files, 2, 23h);
    });
    // These two hours must not shorten the pet's reminders: they are still due a full 12, 10 and 8
    // hours after the suspend. Only the seed's time runs from its planting.
    stayFor(2h);
    stage().suspend();
    using Row = std::tuple<std::string, int, int>;
    std::vector<Row> handedOver;
    for (const Notification& each : machine.notifier.waiting) {
        // The due time is turned into seconds from now, so the expected rows do not depend on the
        // date of the test clock.
        handedOver.emplace_back(each.custom.name, each.due - machine.clock.now(), each.badge);
    }
    // The order matters as well as the contents: the badge grows by one from row to row, from 0 to
    // 4, although the rows are not sorted by due time.
    EXPECT_THAT(handedOver,
                ElementsAre(Row{"pet_sick", 12 * 3600, 0}, Row{"pet_dirty", 10 * 3600, 1},
                            Row{"pet_lonely", 8 * 3600, 2}, Row{"pet_hungry", 8 * 3600, 3},
                            Row{"seed_grown", 3600, 4}));
    EXPECT_EQ(saves().getNotificationData().size(), 5U);
    // Coming back empties the waiting list, so reminders meant for the absence do not go off while
    // the game is in front.
    stage().resume();
    EXPECT_THAT(machine.notifier.waiting, IsEmpty());

    send(events::alerts_toggle, {false});
    stepAway(1s);
    EXPECT_THAT(stage().notifications.pending(), IsEmpty());
    // Switching the option on fills the list again at once, with no further absence needed.
    send(events::alerts_toggle, {true});
    EXPECT_EQ(stage().notifications.pending().size(), 5U);
}

TEST_F(TimeAway, RemindersThatFallDueInFrontReachThePet) {
    start([&](FileParsing& files) {
        plant(files, 1, 23h);
        files.changePetData([](PetData& pet) { pet.energy = 30; });
    });
    send(events::lamp_hit);
    const PetData before = pet();
    // Seven hours away would already drain the pet, but in front the wear waits for its reminder
    // at 8 hours. The one notification heard is the plant's, which had an hour to go.
    stayFor(7h);
    EXPECT_EQ(heard("notification"), 1);
    EXPECT_EQ(pet(), before);

    stayFor(1h);
    // The pet was asleep, so the reminder that empties health and food fills its energy, as an
    // absence does. Dirt follows at 10 hours and sickness at 12.
    EXPECT_EQ(std::tuple(pet().energy, pet().health, pet().food), std::tuple(100, 0, 0));
    stayFor(2h);
    EXPECT_TRUE(pet().isDirty);
    EXPECT_FALSE(pet().isSick);
    stayFor(2h);
    EXPECT_TRUE(pet().isSick);
}

TEST_F(TimeAway, TheGrownPlantIsAnnouncedOnceInEachRun) {
    start([&](FileParsing& files) {
        plant(files, 1, 24h);
        plant(files, 2, 30h);
    });
    // Two plants are ready, yet a single message speaks for both.
    EXPECT_EQ(findAll("plant_grown").size(), 1U);
    tapAt(screen().at(0.5, 0.3));
    walkTo(rooms::kLab);
    EXPECT_FALSE(sees("plant_grown"));
    // What has been announced is remembered for the run only, so a new start with the plants still
    // standing announces them again.
    restart();
    EXPECT_TRUE(sees("plant_grown"));
}

class Presents : public PlayTest {
protected:
    // A draw of 50 brings both a gift and a poop, and 51 brings a gift alone. Tests that need the
    // pair depend on this value.
    void receive() {
        machine.random.fix(0, 100, {50});
        send(events::do_presents);
    }

    // Call this once the gifts have landed. The lower edge must be within 2 of the floor at 0.8 of
    // the height, and both sides must be on the screen with a slack of 1.
    void expectGiftsOnTheFloor(std::size_t count) {
        const auto gifts = findAll("gift");
        EXPECT_EQ(gifts.size(), count);
        for (const auto& gift : gifts) {
            const Box box = gift->contentBounds();
            EXPECT_NEAR(box.yMax, 0.8 * screen().H, 2);
            EXPECT_TRUE(box.xMin > -1 && box.xMax < screen().W + 1) << box.xMin;
        }
    }
};

TEST_F(Presents, APoopPaysOnceAndShieldsWhatIsBeneath) {
    start();
    int tapsBeneath = 0;
    // This unseen area is twice the screen in both directions and is added before the presents, so
    // it lies under them and counts whatever tap they let through.
    const auto beneath = app().factory.newUnseenRect(stage().root(), screen().part(2, 2));
    beneath->onTap([&] { ++tapsBeneath; });
    receive();
    // Two draws of 12 are ready so that a second payment would be seen: the coins would then stand
    // at 1024 and not at 1012.
    machine.random.fix(5, 20, {12, 12});
    tap("poop");
    wait(400ms);
    // The poop is still on its way out here. It has to go on taking taps until it is gone, or this
    // one would reach the area beneath.
    tap("poop");
    wait(300ms);
    EXPECT_FALSE(sees("poop"));
    EXPECT_EQ(pet().coins, 1012);

    wait(2s);
    // A draw of 0 makes the gift coins, and the next draw, from 100 to 200, sets how many: 1012 +
    // 150 = 1162.
    machine.random.fix(0, 100, {0});
    machine.random.fix(100, 200, {150});
    tap("gift");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message, "You've been awarded 150 coins!");
    EXPECT_EQ(pet().coins, 1162);
    EXPECT_EQ(tapsBeneath, 0);
}

TEST_F(Presents, AnItemGoesToTheRoomThatSellsIt) {
    constexpr int kPoolSize = 7 + 52 + 20;
    start();
    receive();
    receive();
    walkTo(rooms::kKitchen);
    wait(2s);
    expectGiftsOnTheFloor(2);

    machine.random.fix(0, 100, {1, 1});
    // The picks are 79, the last of the pool, which belongs to the mall, and 8, the first after
    // the leading 7, which belongs to the kitchen. If the pool grows, the size above must follow,
    // as it is part of the range that is fixed here.
    machine.random.fix(1, kPoolSize, {kPoolSize, 8});
    tap("gift");
    EXPECT_EQ(saves().getSceneData("mall").inventory.size(), 1U);
    // The player stands in the kitchen, so an item for the mall is only stored and the room is
    // told nothing.
    EXPECT_EQ(heard("gift_item"), 0);
    dismissAlerts();

    tap("gift");
    const auto inventory = saves().getSceneData("kitchen").inventory;
    ASSERT_EQ(inventory.size(), 1U);
    EXPECT_EQ(alert()->message, "You've been awarded " + inventory[0].display_name + "!");
    // This item belongs to the room on show, so it must appear at once and not only on the next
    // visit.
    EXPECT_TRUE(sees(inventory[0].itemFilename));
    EXPECT_FALSE(sees("gift"));
}

TEST_F(Presents, GiftsOfSeveralDaysStandSideBySide) {
    start();
    for (int day = 0; day < 3; ++day) {
        receive();
        wait(3s);
    }
    expectGiftsOnTheFloor(3);
    std::vector<double> places;
    for (const auto& gift : findAll("gift")) places.push_back(gift->x);
    std::ranges::sort(places);
    // Once sorted, only neighbours need comparing: the smaller of the two gaps has to exceed 40.
    EXPECT_GT(std::min(places[1] - places[0], places[2] - places[1]), 40);
}

TEST_F(Presents, ThoseNotYetTappedComeBackWhereTheyLay) {
    start();
    receive();
    wait(3s);
    // With 51 no second poop comes, so looking one up by name stays unambiguous and a single tap
    // clears it at the end.
    machine.random.fix(0, 100, {51});
    send(events::do_presents);
    wait(100ms);
    const auto placeOf = [this](const char* name) { return get(name)->position(); };
    const Vec2 poop = placeOf("poop");
    // The other one is still flying in from the left.
    double laid = 0;
    // The landed gift is the one furthest to the right, so the largest x is its place.
    for (const auto& gift : findAll("gift")) laid = std::max(laid, gift->x);

    restart();
    wait(1s);
    expectGiftsOnTheFloor(2);
    EXPECT_EQ(placeOf("poop"), poop);
    std::vector<double> gifts;
    for (const auto& gift : findAll("gift")) gifts.push_back(gift->x);
    // Only the landed gift has a known place. The one caught in flight must be on the floor too,
    // but may lie anywhere.
    EXPECT_THAT(gifts, Contains(DoubleNear(laid, 1e-6)));

    // They lie in front of the pet, as on the day they came.
    const auto placeOnStage = [this](Handle<Object> object) {
        while (&*object->parent() != &stage().root()) object = object->parent();
        const auto& layers = stage().root().children();
        return std::find(layers.begin(), layers.end(), object) - layers.begin();
    };
    EXPECT_GT(placeOnStage(get("gift")), placeOnStage(get("pet")));
    while (find("gift")) {
        // A draw of 1 makes an item of the gift. The alert it raises has to go before the next
        // gift can be tapped.
        machine.random.fix(0, 100, {1});
        tap("gift");
        dismissAlerts();
    }
    tap("poop");
    // The second start shows that opened presents have left the saved files and not just the
    // screen.
    restart();
    wait(1s);
    EXPECT_FALSE(find("gift") || find("poop"));
}

TEST_F(Presents, TheySitOutAFlyerGame) {
    start();
    receive();
    // Only 200 ms, so the presents are still moving when the game takes over the physics world.
    wait(200ms);
    app().changeScene("scene_gameplay", {.params = {{"game", "Flappy Flyer"}}});
    waitForScene();
    wait(1s);
    const std::size_t bodies = census().bodies;
    receive();
    wait(100ms);
    // A present that arrives during the flight must add no body, or it would take part in the
    // game's physics. It is kept for later and is one of the three counted after the exit.
    EXPECT_EQ(census().bodies, bodies);
    EXPECT_FALSE(sees("gift") || sees("poop"));

    send(events::exit_hit);
    waitForScene();
    receive();
    wait(1500ms);
    expectGiftsOnTheFloor(3);
    // The room's own gravity has to be back, or the presents would not fall to the floor as
    // before.
    EXPECT_EQ(stage().physics.gravity(), (Vec2{0, 20}));
}

TEST_F(Presents, TheyKeepOutOfTheWayOfOpenPanels) {
    // Each row names the room, the button that opens its panel and the one that closes it. The
    // presents follow the player from room to room, so one delivery serves all three.
    struct Panel {
        const RoomInfo& room;
        const char* open;
        const char* close;
    };
    start();
    receive();
    for (const Panel& panel : {Panel{rooms::kBedroom, "button_wardrobe", "wardrobe>button_close"},
                               {rooms::kLab, "button_paint", "deco_menu>button_close"},
                               {rooms::kKitchen, "button_shop", "shop_panel>button_close"}}) {
        SCOPED_TRACE(panel.open);
        walkTo(panel.room);
        tapAndWait(panel.open);
        EXPECT_FALSE(sees("gift") || sees("poop"));
        tapAndWait(panel.close);
        wait(500ms);
        EXPECT_TRUE(sees("gift") && sees("poop"));
    }
}

}  // namespace
}  // namespace player
