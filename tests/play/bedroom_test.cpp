/*
 * Plays the bedroom's two main parts: the lamp, which darkens the room and puts the pet to sleep,
 * and the wardrobe, where things are tried on, unlocked, bought and worn. The wardrobe tests open
 * a category through startIn, choose entries by picture or button name, and then compare what the
 * pet shows with what is saved. The two may differ during a trial, and the ways out of the
 * wardrobe must bring them together again. The last tests look for objects and heights left wrong
 * by opening and closing.
 */
#include "game/data/wardrobe_catalogue.hpp"
#include "play/play_test.hpp"

namespace player {
namespace {

std::string item(const std::string& name) {
    return std::string(kWardrobePictures) + name;
}

class Bedroom : public PlayTest {
protected:
    bool isDark() { return app().blackScreen->isVisible; }
    // Returned by value, so looking up an unsaved item with [] adds an empty record to the copy
    // alone.
    WardrobeData wardrobe() { return saves().getSceneData("bedroom").wardrobe; }
    bool wears(const std::string& name) { return sees("pet>" + name); }
    void choose(const std::string& name) { tap("wardrobe>" + name); }
    void back() { choose("button_back"); }
    void close() { tapAndWait("wardrobe>button_close"); }

    /// Starts with 5000 coins and the named items, and opens a category.
    void startIn(const std::string& category, const std::vector<std::string>& owned = {}) {
        start([&](FileParsing& files) {
            files.changePetData([](PetData& pet) { pet.coins = 5000; });
            files.changeSceneData("bedroom", [&](SceneData& room) {
                // Saved as unlocked and bought, but not worn: the pet's accessories are left as
                // they are.
                for (const auto& name : owned) room.wardrobe.items[item(name)] = {true, true};
            });
        });
        tapAndWait("button_wardrobe");
        choose(category);
    }

    void pay(const std::string& button) {
        tap(button);
        answer("Okay");
    }

    // Numbers the objects in the order of the walk and takes a later one as drawn above an earlier
    // one. If the pet comes 12th and the darkness 40th, the darkness is above. An object that
    // isn't found keeps -1, so both handles should be on the stage.
    bool isDrawnAbove(const Handle<Object>& upper, const Handle<Object>& lower) {
        int order = 0;
        int upperAt = -1;
        int lowerAt = -1;
        stage().everything().forEachDescendant([&](const Handle<Object>& object) {
            if (object == upper) upperAt = order;
            if (object == lower) lowerAt = order;
            ++order;
        });
        return upperAt > lowerAt;
    }
};

TEST_F(Bedroom, TheLampSendsThePetToSleepAndAResumeWakesIt) {
    start();
    tap("button_lamp");
    EXPECT_TRUE(isDark());
    EXPECT_TRUE(pet().wasSleeping);
    EXPECT_EQ(heard("doPetSleep"), 1);
    // The last drawing of the frame lies on top, and it must be the plain rectangle of the
    // darkness.
    EXPECT_TRUE(std::holds_alternative<RectLook>(stage().frame().drawings.back().look))
        << "something lies above the darkness";

    // Both coming back to the running game and starting it anew must wake the pet, so the lamp is
    // used once for each.
    stepAway(10s);
    EXPECT_FALSE(isDark());
    EXPECT_FALSE(pet().wasSleeping);

    tap("button_lamp");
    restart();
    EXPECT_FALSE(isDark());
    EXPECT_FALSE(pet().wasSleeping);
}

TEST_F(Bedroom, TheLampRaisesTheDarkAndPagesOpenedLaterLieAboveIt) {
    start();
    tap("button_lamp");
    // The same dark object is held throughout. The room's own things must lie below it, while
    // pages opened afterwards must lie above it to be readable.
    const auto dark = get("blackScreen");
    EXPECT_TRUE(isDrawnAbove(dark, get("pet")));
    EXPECT_TRUE(isDrawnAbove(dark, get("button_paint")));

    tapAndWait("button_menu");
    for (const auto& [open, close] : {std::pair{"button_options", "button_close_options"},
                                      std::pair{"button_help", "button_close_help"}}) {
        tap(open);
        EXPECT_TRUE(isDrawnAbove(get(close), dark)) << open;
        tap(close);
    }
}

TEST_F(Bedroom, LeavingOrRaisingTheRoomLightsItInPlaceOfTheUsualSound) {
    start();
    for (const auto& [button, usualSound] : {std::pair{"button_wardrobe", "menu_slide_sound"},
                                             {"button_left", "button_sound"},
                                             {"button_right", "button_sound"}}) {
        // Each round needs a lit bedroom to start from, since the round before has left it or
        // opened the wardrobe.
        restart();
        tap("button_lamp");
        // The lamp's own click is forgotten here, so the one switch sound counted below comes from
        // the light going on again.
        forgetEvents();
        tapAndWait(button);
        EXPECT_FALSE(isDark() || pet().wasSleeping) << button;
        EXPECT_EQ(heard("lamp_switch_sound"), 1) << button;
        EXPECT_EQ(heard(usualSound), 0) << button;
    }
    // The last round ended in the next room. The event then raises the bedroom without leaving it.
    walkTo(rooms::kBedroom);
    tap("button_lamp");
    send(events::center_current_scene);
    EXPECT_FALSE(isDark());
}

TEST_F(Bedroom, MoreGamesOpensItsLinkAlsoInTheDark) {
    settings.MORE_GAMES_LINK = "https://example.org/games";
    start();
    tap("button_lamp");
    tap("button_more_games");
    EXPECT_THAT(machine.native.links, testing::ElementsAre(settings.MORE_GAMES_LINK));
    EXPECT_TRUE(isDark());
}

TEST_F(Bedroom, AnAccessoryIsTriedOnUnlockedBoughtAndWornAfterARestart) {
    startIn("button_cheeks");
    choose("Cheeks1.png");
    EXPECT_TRUE(wears("Cheeks1.png"));
    // Buying does nothing while the item is locked, not even ask.
    tap("buy");
    EXPECT_FALSE(alert());
    tap("unlock");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message, "Would you like to unlock this item for 800?");
    answer("Okay");
    // The record holds unlocked first and bought second. Unlocking alone doesn't save the item as
    // worn, although the pet shows it.
    EXPECT_EQ(wardrobe().items[item("Cheeks1.png")], (OwnershipRecord{true, false}));
    EXPECT_TRUE(pet().accessories.empty());

    pay("buy");
    // 5000 less 800 for unlocking and 400 for buying.
    EXPECT_EQ(pet().coins, 3800);
    EXPECT_EQ(wardrobe().items[item("Cheeks1.png")], (OwnershipRecord{true, true}));
    EXPECT_EQ(pet().accessories["cheek"].file, item("Cheeks1.png"));
    // Choosing an owned item that is already worn keeps it on, as the restart shows.
    choose("Cheeks1.png");
    close();
    restart();
    wait(1s);
    EXPECT_TRUE(wears("Cheeks1.png"));
}

TEST_F(Bedroom, AColourIsKeptOnlyOnceItIsPaidFor) {
    startIn("button_color");
    choose("green");
    EXPECT_TRUE(sees("pet>assets/images/pet/green/Normal-04.png"));
    close();
    EXPECT_FALSE(sees("pet>assets/images/pet/green/Normal-04.png"));
    EXPECT_EQ(pet().color, "blue");

    tapAndWait("button_wardrobe");
    choose("button_color");
    choose("green");
    choose("pink");
    // Two colours were tried in a row, but only the price of the last one may remain.
    EXPECT_EQ(findAll("unlock").size(), 1);
    pay("unlock");
    // The colour is saved at the purchase, not at the unlocking.
    EXPECT_EQ(pet().color, "blue");
    pay("buy");
    EXPECT_EQ(pet().color, "pink");
    // Undo changes what is worn and keeps the purchase, so pink can be chosen again without
    // paying: the coins end at 4500, with 500 spent in all.
    choose("undo");
    EXPECT_EQ(pet().color, "blue");
    choose("pink");
    back();
    restart();
    EXPECT_EQ(pet().color, "pink");
    EXPECT_EQ(pet().coins, 4500);
    EXPECT_TRUE(wardrobe().color["pink"].isBought);
}

TEST_F(Bedroom, TakingOffATriedColourKeepsTheOneChosenBeforeIt) {
    // Its hair shows in every pose.
    const auto looksGreen = [this] {
        return sees("pet>assets/images/pet/green/others/Hair-12.png");
    };
    startIn("button_color");
    choose("green");
    pay("unlock");
    pay("buy");
    choose("pink");
    back();
    EXPECT_EQ(pet().color, "green");
    EXPECT_TRUE(looksGreen());

    choose("button_color");
    // Blue and green are chosen first, so that the pink trial has to fall back on the latest
    // choice before it, green, and not on one further back.
    choose("blue");
    choose("green");
    choose("pink");
    close();
    EXPECT_EQ(pet().color, "green");
    EXPECT_TRUE(looksGreen());
}

TEST_F(Bedroom, BackAndCloseTakeOffWhatIsUnpaidButNotWhatIsOwned) {
    startIn("button_costumes", {"Costume3.png"});
    choose("Costume2.png");
    choose("Costume1.1.png");
    back();
    // The costume list is still open after this step back: Costume2.png is chosen again below with
    // no category in between.
    EXPECT_FALSE(wears("Costume2.png") || sees("buy"));
    choose("Costume2.png");
    EXPECT_TRUE(wears("Costume2.png") && sees("buy"));

    // Choosing an owned item ends the trial and clears its price, and the step back then keeps it.
    choose("Costume3.png");
    EXPECT_FALSE(sees("buy"));
    back();
    EXPECT_EQ(pet().accessories["clothing"].file, item("Costume3.png"));

    choose("button_costumes");
    choose("Costume2.png");
    close();
    EXPECT_FALSE(wears("Costume2.png") || sees("buy"));
    // Trying another costume gave up the slot of the owned one, so ending that trial leaves it
    // empty and doesn't bring Costume3.png back.
    EXPECT_TRUE(pet().accessories.empty());
}

TEST_F(Bedroom, TheRemoveButtonEmptiesTheListsSlot) {
    startIn("button_shoes", {"Shoes1.2.png"});
    choose("Shoes1.1.png");
    choose("Shoes1.2.png");
    EXPECT_TRUE(pet().accessories.contains("feet"));
    choose("remove");
    EXPECT_TRUE(pet().accessories.empty());
}

TEST_F(Bedroom, TheRemoveButtonEndsATrialPricesAndAll) {
    startIn("button_shoes", {"Shoes1.2.png"});
    choose("Shoes1.1.png");  // the folder
    choose("Shoes1.1.png");
    EXPECT_TRUE(wears("Shoes1.1.png") && sees("unlock") && sees("buy"));
    choose("remove");
    EXPECT_FALSE(wears("Shoes1.1.png") || sees("unlock") || sees("buy"));

    // Removing ends the trial but stays in the folder, so the same shoes can be tried again and
    // must show their prices anew.
    choose("Shoes1.1.png");
    EXPECT_TRUE(sees("unlock") && sees("buy"));
    choose("remove");
    choose("Shoes1.2.png");
    close();
    // An owned pair chosen right after a removal must be worn as usual, with nothing of the ended
    // trial undoing it on closing.
    EXPECT_EQ(pet().accessories["feet"].file, item("Shoes1.2.png"));
    EXPECT_TRUE(wears("Shoes1.2.png"));
}

TEST_F(Bedroom, ALevelUpInAnyRoomUnlocksUpToThatLevel) {
    start();
    walkTo(rooms::kKitchen);
    // Sent from the kitchen, so the bedroom's saved wardrobe has to change while another room is
    // on show. Level 4 reaches green but not purple, and level 12 reaches Clothes1.6 but not
    // Clothes2.1.
    send(events::leveled_up, {4});
    EXPECT_EQ(wardrobe().color["green"], (OwnershipRecord{true, false}));
    EXPECT_FALSE(wardrobe().color["purple"].unlocked);
    send(events::leveled_up, {12});
    EXPECT_TRUE(wardrobe().items[item("Clothes1.6.png")].unlocked);
    EXPECT_FALSE(wardrobe().items[item("Clothes2.1.png")].unlocked);
}

TEST_F(Bedroom, EveryCategoryOpensAndLeavesNothingBehind) {
    startIn("button_color");
    back();
    // Counted with the wardrobe open and one category already visited, so that what the wardrobe
    // itself holds is not taken for a leftover.
    const std::size_t objects = census().objects;
    for (const WardrobeCategory& category : wardrobeCategories()) {
        choose(category.button);
        // The last entry may open a level of its own, so the loop below goes back for as long as
        // there is a back button.
        choose(category.mainList.back().file);
        while (sees("wardrobe>button_back")) back();
    }
    EXPECT_EQ(census().objects, objects);
}

TEST_F(Bedroom, NoHasteLeavesAnythingDisplaced) {
    start();
    const auto places = [this] {
        return std::array{get("scenery")->y, get("button_lamp")->y, get("pet")->y};
    };
    const auto atRest = places();
    // The pauses put the next event at the very start, early in and late in a slide. The repeated
    // events ask for what is already under way, and the last one closes, so the room must come to
    // rest where it began.
    for (const Duration pause : {0ms, 100ms, 390ms}) {
        for (const auto event : {events::wardrobe_hit, events::wardrobe_hit, events::close_hit,
                                 events::wardrobe_hit, events::close_hit, events::close_hit}) {
            send(event);
            wait(pause);
        }
        wait(1s);
        EXPECT_EQ(places(), atRest);
        // A lock that stayed held would keep other panels shut from then on.
        EXPECT_FALSE(app().panelLock.isHeld());
        EXPECT_TRUE(sees("button_left"));
    }

    // The paint button is back before the closing wardrobe lets another panel open.
    tapAndWait("button_wardrobe");
    choose("button_close");
    wait(350ms);
    // Tapped by place, since this is about a touch that lands at a moment when it may not count.
    tapAt(get("button_paint")->contentBounds().centre());
    wait(550ms);
    EXPECT_TRUE(sees("button_paint"));
    EXPECT_EQ(places(), atRest);
}

}  // namespace
}  // namespace player
