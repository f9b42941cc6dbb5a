// The decoration menu and the boutique, with the room and the pet that answer them.

#include <fmt/core.h>

#include "game/data/costumes.hpp"
#include "play/play_test.hpp"

namespace player {
namespace {

using enum DecoKind;
using testing::ElementsAre;
using testing::IsEmpty;

std::string piece(int number) {
    return decorationFile(furniture, number);
}

std::string wallPiece(int number) {
    return decorationFile(wallDecor, number);
}

class Decorating : public PlayTest {
protected:
    /// In the kitchen, which holds `placed`; those and `owned` are bought.
    void startOwning(const std::vector<std::string>& owned,
                     const std::vector<std::string>& placed = {}, int coins = 1000) {
        // Prepares the saved files: coins, what is owned, and what stands in the kitchen. Placing
        // a piece without owning it is not offered, as the game would treat it as unpaid.
        start([&](FileParsing& files) {
            files.changePetData([&](PetData& data) { data.coins = coins; });
            for (const auto& file : owned) own(files, file);
            for (const auto& file : placed) {
                own(files, file);
                // The slot follows from the decoration's own entry. A placed file must be in
                // decorations(), because the result of the search is used at once.
                const DecoSlot& slot =
                    *findDecoSlot(std::ranges::find(decorations(), file, &Decoration::file)->slot);
                files.changeSceneData("kitchen", [&](SceneData& room) {
                    room.decos[std::string(slot.name)] = {file, std::string(slot.group)};
                });
            }
        });
        walkTo(rooms::kKitchen);
    }

    static void own(FileParsing& files, const std::string& file) {
        files.changeDecoData([&](WallDecoData& decos) { decos[file] = {true, true}; });
    }

    // Needs the menu closed or at its list of kinds, since the kind's button is tapped first.
    // openSet("walldecor", 2) taps button_walldecor and then the picture walldecor2.png. Wallpaper
    // is the exception, with a button called button_wall.
    void openSet(const std::string& kind, int set) {
        if (!sees("deco_menu>button_close")) tapAndWait("button_paint");
        tap(kind == "wallpaper" ? "button_wall" : "button_" + kind);
        tap(fmt::format("assets/images/deco_menu/categories/{}{}.png", kind, set));
    }

    // A button and the picture inside it can share a file name, so the first match is taken. With
    // no match, at() throws and the test fails.
    void choose(const std::string& file) { tap(findAll("deco_menu>" + file).at(0)); }
    void back() { tap("deco_menu>button_back"); }
    void close() { tapAndWait("deco_menu>button_close"); }

    void pay(std::string_view button) {
        tap(button);
        answer("Okay");
    }

    // Gives an empty string for an empty slot, so that it compares directly with what is saved.
    std::string shown(const std::string& slot) {
        const auto image = find("scenery>" + slot).as<Image>();
        return image ? image->filename : "";
    }

    std::string saved(const std::string& slot, std::string_view room = "kitchen") {
        return saves().getSceneData(room).decos[slot].file;
    }

    /// What the slot shows, and what is saved for it.
    std::vector<std::string> state(const std::string& slot) { return {shown(slot), saved(slot)}; }
};

TEST_F(Decorating, TheListsOfferExactlyThePricedDecorationsAndCostumes) {
    start();
    const std::string kinds[] = {"floor", "wallpaper", "furniture", "walldeco"};
    // Each entry becomes one line, such as "1 chair" followed by its file. As the vectors are
    // compared in order, a list has to follow the order of the price table too, and an entry
    // missing on either side fails.
    std::vector<std::string> listed, priced;
    for (const std::string& kind : kinds) {
        for (int set = 1; set <= 4; ++set) {
            const std::string list = fmt::format("HUD/{}_options_set{}", kind, set);
            for (const auto& entry : app().assetManager.getData(list)) {
                listed.push_back(fmt::format("{} {} {}", set, entry.slot, entry.filename));
            }
        }
    }
    // Boutique entries name the costume in itemFilename, not in filename, and a costume's slot is
    // the same constant for all.
    for (const int list : {1, 2}) {
        for (const auto& entry :
             app().assetManager.getData(fmt::format("boutique/boutique_options{}", list))) {
            listed.push_back(fmt::format("{} {} {}", list, entry.slot, entry.itemFilename));
        }
    }
    for (const auto& deco : decorations())
        priced.push_back(fmt::format("{} {} {}", deco.set, deco.slot, deco.file));
    for (const auto& each : costumes())
        priced.push_back(fmt::format("{} {} {}", each.list, kCostumeSlot, each.file));
    EXPECT_EQ(listed, priced);
}

TEST_F(Decorating, EveryPictureFitsTheSquareOfItsButton) {
    start();
    // The name used by the buttons and the name used by the list files. They differ only for wall
    // decorations.
    const std::pair<std::string, std::string> kinds[] = {{"floor", "floor"},
                                                         {"wallpaper", "wallpaper"},
                                                         {"furniture", "furniture"},
                                                         {"walldecor", "walldeco"}};
    for (const auto& [kind, list] : kinds) {
        for (int set = 1; set <= 4; ++set) {
            openSet(kind, set);
            for (const auto& entry :
                 app().assetManager.getData(fmt::format("HUD/{}_options_set{}", list, set))) {
                const auto buttons = findAll("deco_menu>" + entry.filename);
                // The button and its picture are both found under the file's name. The button is
                // the one that is a group, and its last child is the picture.
                const auto button = std::find_if(buttons.begin(), buttons.end(), [](auto& one) {
                    return one->asGroup() != nullptr;
                });
                ASSERT_NE(button, buttons.end()) << entry.filename;
                const auto picture = (*button)->asGroup()->children().back().as<Image>();
                // The longer side as drawn. A picture of 200 x 100 at a scale of 0.375 is 75 x
                // 37.5, so its longest side is 75, as a floor needs.
                const double longest =
                    std::max(picture->width * picture->xScale, picture->height * picture->yScale);
                EXPECT_NEAR(longest, entry.slot == "floor" ? 75 : 50, 1e-6) << entry.filename;
            }
            // One step back to the sets and one to the kinds, where openSet can begin again.
            back();
            back();
        }
    }
}

TEST_F(Decorating, APreviewIsNeverSavedAndEveryWayOutTakesItBack) {
    startOwning({});
    const std::string wall = shown("wall"), tried = decorationFile(wallpaper, 1);
    openSet("wallpaper", 1);
    choose(tried);
    // The first value is what the room shows and the second what is saved. During a trial they
    // differ.
    EXPECT_THAT(state("wall"), ElementsAre(tried, wall));
    tap("button_undo");
    EXPECT_THAT(state("wall"), ElementsAre(wall, wall));
    EXPECT_FALSE(sees("buy"));

    choose(decorationFile(wallpaper, 2));
    choose(tried);
    // The second trial replaces the first, prices included, and the step back returns to the saved
    // wall and not to the first trial.
    EXPECT_EQ(findAll("buy").size(), 1);
    back();
    EXPECT_THAT(state("wall"), ElementsAre(wall, wall));

    back();
    EXPECT_FALSE(find("deco_menu>button_back"));
    openSet("furniture", 1);
    choose(piece(11));
    EXPECT_THAT(state("chair"), ElementsAre(piece(11), ""));
    close();
    EXPECT_THAT(state("chair"), ElementsAre("", ""));
    EXPECT_FALSE(sees("buy"));
}

TEST_F(Decorating, WhatIsUnlockedAndBoughtStaysAndIsFreeInOtherRooms) {
    startOwning({});
    openSet("furniture", 1);
    choose(piece(11));
    tap("buy");
    // Buying asks nothing while the piece is still locked.
    EXPECT_FALSE(alert());
    tap("unlock");
    EXPECT_EQ(alert()->message, "Would you like to unlock this item for 240?");
    answer("No Thanks");
    pay("unlock");
    EXPECT_FALSE(sees("unlock"));
    // Unlocking leaves it a trial: shown, but not yet saved in the room.
    EXPECT_THAT(state("chair"), ElementsAre(piece(11), ""));
    pay("buy");
    EXPECT_EQ(pet().coins, 1000 - 240 - 120);
    close();

    // A restart begins in the bedroom, so the piece bought in the kitchen is now placed in a
    // second room, without a price.
    restart();
    openSet("furniture", 1);
    choose(piece(11));
    EXPECT_FALSE(sees("buy"));
    EXPECT_EQ(saved("chair", "bedroom"), piece(11));
    close();
    walkTo(rooms::kKitchen);
    EXPECT_THAT(state("chair"), ElementsAre(piece(11), piece(11)));
    // Owning a piece doesn't place it anywhere by itself.
    EXPECT_EQ(saved("chair", "mall"), "");
}

TEST_F(Decorating, APurchaseAsksOnceAndTakesNothingWhenShortOrWhenItsButtonIsGone) {
    startOwning({}, {}, 500);
    openSet("furniture", 1);
    choose(piece(12));
    // 500 coins are too few for this piece, and the answer must lead to the refusal with nothing
    // taken.
    pay("unlock");
    EXPECT_EQ(alert()->title, "Not enough!");
    answer("Okay");

    choose(piece(11));
    const Vec2 unlock = get("unlock")->contentBounds().centre();
    waitToSettle(unlock);
    // Three quick touches on the same spot, of which the later ones find the question already
    // open. After one answer no second question may follow, and the price of 240 is taken once:
    // 500 - 240 = 260.
    for (int i = 0; i < 3; ++i) tapAt(unlock);
    answer("Okay");
    EXPECT_FALSE(alert());
    EXPECT_EQ(pet().coins, 260);

    tap("buy");
    // The menu closes while the question is still open. Agreeing afterwards must neither take
    // coins nor mark the piece as bought.
    send(events::close_walldeco_hit);
    answer("Okay");
    EXPECT_EQ(pet().coins, 260);
    EXPECT_EQ(saves().getDecoData()[piece(11)], (OwnershipRecord{.unlocked = true}));
}

TEST_F(Decorating, UndoGoesBackOneLevelUntilTheListIsLeft) {
    startOwning({piece(12), piece(16)}, {piece(11)});
    openSet("furniture", 1);
    choose(piece(12));
    choose(piece(16));
    // Both pieces are owned, so choosing one saves it at once.
    EXPECT_THAT(state("chair"), ElementsAre(piece(16), piece(16)));
    EXPECT_DOUBLE_EQ(get("scenery>chair")->y, 0.7 * screen().H);
    tap("button_undo");
    // One undo passes over piece 12 and returns to piece 11, which stood there when the list was
    // opened.
    EXPECT_THAT(state("chair"), ElementsAre(piece(11), piece(11)));

    choose(piece(12));
    back();
    tap("assets/images/deco_menu/categories/furniture1.png");
    // Leaving the list has made piece 12 final, so an undo after coming back has nothing to take
    // back.
    tap("button_undo");
    EXPECT_THAT(state("chair"), ElementsAre(piece(12), piece(12)));
}

TEST_F(Decorating, WhatAShelfDisplacesGoesForGoodOnlyWhenTheShelfStays) {
    // The shelf shares its wall space with the window and the clock, which have slots of their
    // own. Showing a shelf therefore empties two other slots.
    const std::string window = wallPiece(1), shelf = wallPiece(9), clock = wallPiece(14);
    startOwning({shelf}, {window, clock});
    const auto expectBothBack = [&] {
        EXPECT_THAT(state("centerpiece"), ElementsAre(window, window));
        EXPECT_THAT(state("clock"), ElementsAre(clock, clock));
        EXPECT_THAT(state("shelf"), ElementsAre("", ""));
    };
    openSet("walldecor", 2);
    choose(wallPiece(10));
    // This shelf isn't owned, so the window goes from the room but stays in the save.
    EXPECT_THAT(state("centerpiece"), ElementsAre("", window));
    back();
    expectBothBack();

    back();
    openSet("walldecor", 2);
    choose(shelf);
    // The owned shelf is saved at once and takes the clock out of the save as well. Undo must
    // therefore write the clock and the window back, not just show them.
    EXPECT_THAT(state("clock"), ElementsAre("", ""));
    tap("button_undo");
    expectBothBack();

    choose(wallPiece(10));
    // Coins enough for both prices, so that this time the shelf stays.
    send(events::addToCoinCount, {1000});
    pay("unlock");
    pay("buy");
    close();
    EXPECT_THAT(state("shelf"), ElementsAre(wallPiece(10), wallPiece(10)));
    // With the shelf paid for, closing the menu must not bring back what it displaced.
    EXPECT_THAT(state("centerpiece"), ElementsAre("", ""));
}

TEST_F(Decorating, RemovingClearsOneCategoryOrAllAfterAsking) {
    startOwning({}, {piece(1), piece(11), wallPiece(1)});
    tapAndWait("button_paint");
    tap("button_furniture");
    tap("button_remove");
    // The furniture's button clears both furniture slots without asking, and the wall piece is
    // left for the loop below.
    EXPECT_THAT(state("chair"), ElementsAre("", ""));
    EXPECT_THAT(state("vase"), ElementsAre("", ""));

    // The same request is refused and then accepted. The refusal must leave the piece both on the
    // wall and in the save.
    for (const auto& [reply, left] : {std::pair{"No Thanks", wallPiece(1)}, {"Okay", ""}}) {
        send(events::set_scene_item, {.target = {.name = "button_remove_all"}});
        answer(reply);
        EXPECT_THAT(state("centerpiece"), ElementsAre(left, left));
    }
    EXPECT_EQ(saves().getSceneData("kitchen").decos.size(), 2);
}

TEST_F(Decorating, APieceStandsInItsSlotWhateverWindowItWasSavedIn) {
    startOwning({}, {piece(18)});
    const auto chair = get("scenery>chair");
    // The save made by startOwning names only a file and a group, so the place and the scale must
    // be worked out for the current window.
    EXPECT_NEAR((chair->position() - screen().at(0.25, 0.585)).length(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(chair->yScale, screen().sy);
}

TEST_F(Decorating, ALevelUpUnlocksDecorationsAndCostumesUpToThatLevel) {
    start();
    send(events::leveled_up, {30});
    auto decos = saves().getDecoData();
    auto mall = saves().getSceneData("mall");
    // Floors 13 and 14 lie on either side of level 30, as do the costumes at 1 and 2. Unlocking
    // must not mark anything as bought.
    EXPECT_EQ(decos[decorationFile(floor, 13)], (OwnershipRecord{.unlocked = true}));
    EXPECT_FALSE(decos[decorationFile(floor, 14)].unlocked);
    EXPECT_EQ(mall.costumes[costumes()[1].file], (OwnershipRecord{.unlocked = true}));
    EXPECT_FALSE(mall.costumes[costumes()[2].file].unlocked);
}

TEST_F(Decorating, NoHasteLeavesAnythingDisplacedAndAnotherPanelKeepsTheMenuShut) {
    startOwning({});
    const auto heights = [&] {
        return std::vector{get("scenery")->y, get("pet")->y, get("button_paint")->y};
    };
    const auto atRest = heights();
    // The pauses let the next event fall at the start, early in or late in a slide. The last event
    // closes the menu, so the heights must return to those at rest.
    for (const Duration pause : {0ms, 100ms, 390ms}) {
        for (const auto& event : {events::paint_hit, events::paint_hit, events::close_walldeco_hit,
                                  events::paint_hit, events::close_walldeco_hit}) {
            send(event);
            wait(pause);
        }
        wait(500ms);
        EXPECT_EQ(heights(), atRest);
    }

    // Takes the lock as another open panel would and holds it to the end of the test. The paint
    // button must then neither build the menu nor move the room.
    const auto claim = app().panelLock.claim();
    ASSERT_TRUE(claim);
    tapAndWait("button_paint");
    EXPECT_FALSE(find("deco_menu"));
    EXPECT_EQ(heights(), atRest);
}

TEST_F(Decorating, TheBackgroundDragsTheListAndAClosingMenuTakesNoInput) {
    startOwning({piece(1)});
    openSet("furniture", 2);
    const Vec2 plant = get(piece(1))->contentBounds().centre();
    // The touch runs along the bottom edge, beside the buttons. It must drag the list without
    // choosing a piece, which the missing undo button shows. The swipe back returns the plant to
    // the place noted above.
    swipe(screen().at(0.8, 0.995), screen().at(0.2, 0.995));
    EXPECT_FALSE(sees("button_undo"));
    swipe(screen().at(0.2, 0.995), screen().at(0.8, 0.995));
    wait(400ms);

    tap("deco_menu>button_close");
    // The plant is owned, so a touch that counted would place and save it at once. Both values
    // staying empty shows that the closing menu ignored it.
    tapAt(plant);
    EXPECT_THAT(state("vase"), ElementsAre("", ""));
}

class Costumes : public Decorating {
protected:
    // Starts from any room. The boutique lies behind the shop, so both waits are needed before its
    // buttons can be tapped.
    void openBoutique() {
        walkTo(rooms::kMall);
        tapAndWait("button_shop");
        tapAndWait("button_boutique");
    }

    std::string worn() {
        const auto image = find("worn_clothing").as<Image>();
        return image ? image->filename : "";
    }

    const std::string knight = costumes().front().file;
};

TEST_F(Costumes, ATryOnIsNeitherSavedNorKept) {
    start();
    openBoutique();
    tap("button_male");
    tap("button_knight");
    EXPECT_EQ(worn(), knight);
    EXPECT_TRUE(sees("unlock>2400"));
    // Leaving the list by its back button ends the first trial. The second is cut short by a
    // restart, and must not have been saved either.
    tap("boutique>button_back");
    EXPECT_EQ(worn(), "");

    tap("button_female");
    tap("button_sunflower");
    EXPECT_TRUE(sees("buy>1920"));
    restart();
    EXPECT_EQ(worn(), "");
    EXPECT_THAT(pet().accessories, IsEmpty());
}

TEST_F(Costumes, APaidCostumeIsWornForGoodAndTheBoutiqueLeavesNothingBehind) {
    // Exactly the price of the knight: 2400 to unlock it and 1200 to buy it, which leaves 0.
    startWith([](PetData& data) { data.coins = 3600; });
    openBoutique();
    tap("button_male");
    tap("button_knight");
    pay("unlock");
    pay("buy");
    EXPECT_EQ(pet().coins, 0);
    EXPECT_EQ(pet().accessories["clothing"].file, knight);

    // Trying another costume and returning to the paid one must show no price.
    tap("button_chef");
    tap("button_knight");
    EXPECT_FALSE(sees("buy"));
    tapAndWait("boutique>button_close");
    EXPECT_FALSE(find("boutique"));
    // Closing has to give back the lock and the room's height as well as remove the panel.
    EXPECT_FALSE(app().panelLock.isHeld());
    EXPECT_EQ(get("scenery")->y, 0);
    restart();
    EXPECT_EQ(worn(), knight);
}

TEST_F(Costumes, ARoomLeavesOnlyOnceItHasComeDownFromAPanel) {
    start();
    walkTo(rooms::kMall);
    // Noted while the room is at rest, so the early touch below lands where the arrow will be, not
    // where it is at that moment.
    const Vec2 arrow = get("button_right")->contentBounds().centre();
    const std::vector<std::pair<std::function<void()>, std::string>> panels{
        {[&] { tapAndWait("button_paint"); }, "deco_menu>button_close"},
        {[&] { openBoutique(); }, "boutique>button_close"}};
    for (const auto& [open, close] : panels) {
        open();
        tap(close);
        // The room is still on its way down, so the touch on the arrow must be ignored and the
        // mall stay. Leaving now would carry the room off at the wrong height.
        wait(350ms);
        tapAt(arrow);
        wait(600ms);
        EXPECT_EQ(scene(), "scene_mall") << close;

        // After the wait the arrow works again. Partway through the change of rooms the scenery
        // must already be at its full height.
        tap("button_right");
        wait(250ms);
        EXPECT_EQ(get("scenery")->y, 0) << close;
        waitForScene();
        walkTo(rooms::kMall);
    }
}

TEST_F(Costumes, NoGapOpensBetweenTheRoomAndAPanelThatSlidesAway) {
    start();
    walkTo(rooms::kMall);
    const std::vector<std::tuple<std::function<void()>, std::string, std::string>> panels{
        {[&] { tapAndWait("button_paint"); }, "deco_menu", "deco_menu>button_close"},
        {[&] { openBoutique(); }, "boutique", "boutique>button_close"}};
    for (const auto& [open, panel, close] : panels) {
        open();
        tap(close);
        for (int frame = 1; frame <= 30; ++frame) {
            // Capped at the screen's bottom edge, since what lies below it can't be seen as a gap.
            const double roomBottom = std::min(get("scenery")->contentBounds().yMax, screen().H);
            // The panel may be gone before the 30 frames are over, and then there is nothing left
            // to compare.
            if (const auto sliding = find(panel + ">bg_primary")) {
                const double panelTop = sliding->contentBounds().yMin;
                // On a screen 480 high with the room ending at 300, a panel starting at 310 leaves
                // a gap and fails. One at 300 touches the room, and one at 480 has left the
                // screen, so both pass.
                EXPECT_TRUE(panelTop <= roomBottom || panelTop >= screen().H)
                    << panel << " in frame " << frame << ": " << panelTop << " below "
                    << roomBottom;
            }
            wait(Stage::kStep);
        }
    }
}

}  // namespace
}  // namespace player
