// The accessory shop and the scenes that the game itself never starts.
#include <nlohmann/json.hpp>

#include "game/data/service_events.hpp"
#include "game/scenes/scene_list.hpp"
#include "game/scenes/scene_menu.hpp"
#include "game/scenes/scene_objectplacement.hpp"
#include "game/scenes/scene_splash.hpp"
#include "game/scenes/scene_template.hpp"
#include "game/scenes/scene_test.hpp"
#include "game/store/shop_menu.hpp"
#include "play/play_test.hpp"

namespace player {
namespace {

// Plays the accessory shop and five spare scenes through taps and drags, then checks the screen,
// the saves and the events heard. The shop tests build a ShopMenu straight onto the stage root and
// hold it in an optional, so each test decides when it goes. The scene tests register their scenes
// during set-up and enter them by name. In both, the game must be running first, because the menu
// and the scenes are made from the running app.
class AccessoryShop : public PlayTest {
protected:
    // A menu still held is destroyed by emplace before the new one is initialized.
    void open() { shop.emplace(app()).initialize(stage().root()); }

    // The first tap only describes the item and the second asks for the purchase, so the item must
    // not be the one tapped last. An alert raised by the answer, such as "Not enough!", is still
    // up on return.
    void buy(std::string_view item) {
        tap(item);
        tap(item);
        answer("Okay");
        wait(Alerts::kGuardTime);
    }

    std::optional<ShopMenu> shop;
};

TEST_F(AccessoryShop, DescribesThenSellsThenPutsOn) {
    start();
    EXPECT_FALSE(saves().getIfFileExists("accessories.json"));
    open();
    // Initializing the same menu twice must not start the music a second time.
    shop->initialize(stage().root());
    EXPECT_EQ(heard("shop_music"), 1);
    EXPECT_TRUE(saves().getIfFileExists("accessories.json"));

    tap("mask");
    EXPECT_TRUE(sees("Incognito"));
    tap("crown");
    ASSERT_FALSE(alert());
    tap("crown");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message, "Would you like to purchase this item for 500 coins?");
    answer("No Thanks");
    EXPECT_EQ(pet().coins, 1000);

    // Moves the choice off the crown, whose next tap would otherwise bring the question up at once
    // and put buy() one tap ahead.
    tap("mask");
    buy("crown");
    EXPECT_EQ(pet().coins, 500);
    EXPECT_FALSE(sees("crown_price"));
    // 1000 coins less 500 for the crown leave 500, too few for this hat.
    buy("sock_hat");
    EXPECT_EQ(alert()->title, "Not enough!");
    dismissAlerts();

    // The menu was built on the app and stage of this run, so it goes before the restart and is
    // built anew afterwards.
    shop.reset();
    restart();
    open();
    EXPECT_FALSE(sees("crown_price"));
    EXPECT_TRUE(sees("sock_hat_price"));
    std::vector<std::string> worn;
    stage().events.listen(events::equip_accessory,
                          [&](const AccessoryChoice& choice) { worn.push_back(choice.item); });
    tap("crown");
    // An owned item also takes two taps, but the second puts it on without a question. Exactly one
    // entry in the list shows that the first tap did not.
    tap("crown");
    EXPECT_THAT(worn, testing::ElementsAre("crown"));
}

TEST_F(AccessoryShop, LeavesNothingInTheRoomBehindIt) {
    start();
    walkTo(rooms::kKitchen);
    const auto stock = saves().getSceneData(rooms::kKitchen.key).inventory;
    const auto listeners = census().listeners;
    open();
    buy("flat_top");
    // Calls destroy() while the object itself lives on, so the checks below measure what destroy()
    // undoes and not the destructor.
    shop->destroy();

    EXPECT_FALSE(sees("flat_top"));
    EXPECT_EQ(census().listeners, listeners);
    EXPECT_EQ(saves().getSceneData(rooms::kKitchen.key).inventory, stock);
}

TEST_F(AccessoryShop, ADamagedFileComesBackFromItsCopy) {
    start();
    open();
    buy("crown");
    shop.reset();
    quit();
    // A lone brace is not valid JSON. It is written after quitting, so the next launch is the
    // first to read it.
    machine.files.write("accessories.json", "{");
    launch();
    EXPECT_THAT(takeErrors(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(saves().getAccessoryData()["crown"].unlocked);
}

class SpareScenes : public PlayTest {
protected:
    void SetUp() override {
        // Set before the start, so the link is in place before any scene is built.
        settings.MORE_GAMES_LINK = "https://example.org/games";
        start();
        addScene<SceneMenu>(app(), "scene_menu");
        addScene<SceneObjectPlacement>(app(), "scene_objectplacement");
        addScene<SceneSplash>(app(), "scene_splash");
        addScene<SceneTemplate>(app(), "scene_template");
        addScene<SceneTest>(app(), "scene_test");
    }

    void goTo(std::string_view name) {
        app().changeScene(name);
        waitForScene();
    }

    // Asks the saves anew on each call, so take a fresh result after each tap or drag. Entries
    // keep the order of placing.
    nlohmann::json placements() {
        return saves().loadData("placements/stage10adventure.json").value()["display_objects"];
    }
};

TEST_F(SpareScenes, EachIsEnteredAndLeftWithoutATrace) {
    // The splash scene is the baseline, so it is entered once before counting and again after each
    // scene.
    goTo("scene_splash");
    const Census before = census();
    for (const auto name :
         {"scene_menu", "scene_objectplacement", "scene_template", "scene_test"}) {
        goTo(name);
        EXPECT_EQ(scene(), name);
        goTo("scene_splash");
        EXPECT_EQ(census(), before) << name;
        EXPECT_TRUE(sees("beak_closed")) << name;
    }
}

TEST_F(SpareScenes, TheTitleMenuMovesAndItsButtonsWork) {
    goTo("scene_menu");
    const auto title = get("title");
    // Going through both heights twice shows that the title swings back and forth instead of
    // stopping at one end.
    for (const double height : {200, 300, 200, 300}) {
        waitUntil([&] { return std::abs(title->y - height) < 6; }, 700ms);
    }
    wait(20s);
    // However long it scrolls, the meadow stays less than one screen width to the left.
    EXPECT_LT(get("meadow")->x, 0);
    EXPECT_GT(get("meadow")->x, -screen().W);

    tap("button_more_games");
    EXPECT_THAT(machine.native.links, testing::ElementsAre(settings.MORE_GAMES_LINK));
    tap("button_gamecenter");
    EXPECT_EQ(heard(events::openGameCenter.name), 1);
    tapAndWait("button_play");
    EXPECT_TRUE(find("Flappy Flyer"));
}

TEST_F(SpareScenes, ThePaletteTurnsBothWaysRound) {
    goTo("scene_objectplacement");
    const auto catalogue = app().assetManager.getData("editor/catalogue");
    tap("previous");
    EXPECT_TRUE(sees(catalogue.back().filename));
    EXPECT_FALSE(sees(catalogue[0].filename));
    // Previous went from the first page to the last, so next comes round to the first. Entry 5
    // shows and entry 6 does not: a page holds six.
    tap("next");
    EXPECT_TRUE(sees(catalogue[5].filename));
    EXPECT_FALSE(sees(catalogue[6].filename));
}

TEST_F(SpareScenes, TheEditorSavesWhatIsOnTheScreen) {
    goTo("scene_objectplacement");
    tap("palette>airliner.png");
    tap("palette>biplane.png");
    ASSERT_EQ(placements().size(), 2);

    // Both lie in the centre, and only the upper one comes along.
    drag("placed>biplane.png", screen().at(0.25, 0.75));
    EXPECT_EQ(heard("began_drag"), 1);
    EXPECT_EQ(heard("stop_drag"), 1);
    // Positions are saved as fractions of the screen: the airliner stays at 0.5 while the biplane
    // moves to 0.25.
    EXPECT_NEAR(placements()[0]["xPos"], 0.5, 0.001);
    EXPECT_NEAR(placements()[1]["xPos"], 0.25, 0.001);

    // They share a name, but the one that was tapped goes.
    tap("placed>biplane.png");
    ASSERT_EQ(placements().size(), 1);
    EXPECT_EQ(placements()[0]["filename"], "assets/images/objects/airliner.png");
}

TEST_F(SpareScenes, TheWorkbenchDressesItsFigureAndPlaysWithoutSaving) {
    goTo("scene_test");
    const PetData before = pet();
    tap("button_fitting_room");
    for (const auto& record : app().assetManager.getData("test/fitting_room")) {
        // Records without an event have nothing to test, and the room must stay open for the
        // checks after the loop.
        if (record.dispatch.empty() || record.dispatch == "close_hit") continue;
        const Frame frame = stage().frame();
        tap(record.name);
        EXPECT_FALSE(stage().frame() == frame) << record.name;
    }
    // The loop above has already tapped this button once, so counting starts at 2. Four more taps
    // reach design 5, and the next one takes the eyebrows off.
    for (int design = 2; design <= 5; ++design) tap("button_eyebrows");
    EXPECT_TRUE(sees("figure>Eyebrows5.png"));
    tap("button_eyebrows");
    EXPECT_FALSE(sees("figure>worn_eyebrows"));
    EXPECT_TRUE(sees("figure>eyebrow_left"));
    EXPECT_EQ(pet(), before);

    tap("button_close_fitting");
    tapAndWait("button_play");
    EXPECT_TRUE(sees("clock"));
}

}  // namespace
}  // namespace player
