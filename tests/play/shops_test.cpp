// The shops of the kitchen, the lab and the mall, and the item bar that they fill.

#include <set>

#include "game/data/crops.hpp"
#include "game/data/shop_terms.hpp"
#include "play/play_test.hpp"

namespace player {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests compare these with what the save holds after a purchase, so kPear must equal the entry
// that buying a pear writes.
const InventoryEntry kPear{"Pear", "assets/images/food/Fruit Items/fruit1.png", "button_pear"};
const InventoryEntry kKiwi{"Kiwi", "assets/images/food/Fruit Items/fruit3.png", "button_kiwi"};
const InventoryEntry kMilk{"Milk", "assets/images/food/Drink Items/drink2.png", "button_milk"};

// The helpers drive the app by taps and drags. An inventory lists one entry per unit, so equal
// entries in it form one stack.
class Shops : public PlayTest {
protected:
    void startInKitchenWith(const std::vector<InventoryEntry>& units) {
        start([&](FileParsing& files) {
            files.changeSceneData("kitchen", [&](SceneData& room) { room.inventory = units; });
        });
        walkTo(rooms::kKitchen);
    }

    // Leave the category empty for a shop that opens straight on its rows, as the lab's does, or
    // to stop at the categories.
    void openShop(const RoomInfo& room, std::string_view category = {}) {
        walkTo(room);
        tapAndWait("button_shop");
        if (!category.empty()) tapAndWait(category);
    }

    void closeShop() { tapAndWait("shop_panel>button_close"); }
    void buy(const std::string& key) { tap(key + ">button_purchase"); }
    // Drops the item on show where the pet stands. Food, crops and potions are all used this way;
    // a drop elsewhere uses nothing.
    void feed() { drag("item_icon", screen().at(0.5, 0.65)); }
    bool isLocked(const std::string& key) { return static_cast<bool>(find(key + ">lock")); }
    std::string badge(const std::string& key) { return get(key + ">count").as<Text>()->text(); }
    // Reads the save and not the item bar, so a check on it also proves that the change was
    // stored.
    std::vector<InventoryEntry> held(std::string_view room) {
        return saves().getSceneData(room).inventory;
    }
};

TEST_F(Shops, FoodIsBoughtCountedFedAndKeptOverARestart) {
    startWith([](PetData& pet) { pet.food = 50; });
    openShop(rooms::kKitchen, "button_fruit");
    for (int i = 0; i < 3; ++i) buy("button_pear");
    EXPECT_EQ(badge("button_pear"), "3");
    EXPECT_EQ(heard("item_placed_in_inventory_sound"), 3);
    EXPECT_EQ(pet().coins, 850);
    closeShop();

    // This drop misses the pet, so all three pears stay. The next one hits, and one pear lifts
    // food from 50 to 54.
    drag("item_icon", screen().at(0.1, 0.3));
    EXPECT_TRUE(sees("inventory>x3"));
    feed();
    EXPECT_EQ(pet().food, 54);
    EXPECT_THAT(held("kitchen"), ElementsAre(kPear, kPear));

    restart();
    openShop(rooms::kKitchen, "button_fruit");
    EXPECT_EQ(badge("button_pear"), "2");
    closeShop();
    feed();
    feed();
    EXPECT_TRUE(sees("empty.png"));
    EXPECT_THAT(held("kitchen"), IsEmpty());
}

TEST_F(Shops, TooFewCoinsBuyAndUnlockNothing) {
    startWith([](PetData& pet) { pet.coins = 14; });
    openShop(rooms::kKitchen, "button_meals");
    buy("button_cereal");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title, "Not enough!");
    dismissAlerts();
    tap("button_bacon>lock");
    answer("Okay!");
    dismissAlerts();

    EXPECT_TRUE(isLocked("button_bacon"));
    EXPECT_EQ(pet().coins, 14);
    EXPECT_THAT(held("kitchen"), IsEmpty());
}

TEST_F(Shops, CoinsUnlockARowOnceHoweverFastThePlayerTaps) {
    startWith([](PetData& pet) { pet.coins = 20'000; });
    openShop(rooms::kMall, "button_cafe");
    tap("button_donuts>lock");
    answer("No Thanks");
    EXPECT_EQ(heard("coin_purchase"), 0);

    // Measured once, up front: the first tap brings up a question, and the next two must land on
    // the same spot whatever covers it.
    const Vec2 pill = get("button_donuts>lock")->contentBounds().centre();
    for (int i = 0; i < 3; ++i) tapAt(pill);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message, "Do you want to unlock Donuts for 6000 coins?");
    answer("Okay!");
    // A second question raised by the extra taps would still show here, and could charge the 6000
    // coins again.
    EXPECT_FALSE(alert());
    buy("button_donuts");
    EXPECT_EQ(pet().coins, 20'000 - 6000 - 75);

    restart();
    openShop(rooms::kMall, "button_cafe");
    EXPECT_FALSE(isLocked("button_donuts"));
    EXPECT_EQ(badge("button_donuts"), "1");
}

TEST_F(Shops, ADoubleTapOnAnAnswerDoesNotHitTheBuyButtonBehindIt) {
    start();
    openShop(rooms::kKitchen, "button_snacks");
    const Vec2 buyButton = get("button_fries>button_purchase")->contentBounds().centre();
    // The scroll brings the hot dog's buy button level with "No Thanks". The assertion below stops
    // the test if the layout ever parts them, as the two taps would then prove nothing.
    swipe(screen().centre(), screen().at(0.5, 0.4));
    const Vec2 lock = get("button_popcorn>lock")->contentBounds().centre();
    waitToSettle(lock);
    tapAt(lock);
    wait(Alerts::kPopTime);
    const Vec2 point{buyButton.x - 20, get("No Thanks")->contentBounds().centre().y};
    ASSERT_TRUE(get("button_hot_dog>button_purchase")->contentBounds().contains(point));
    tapAt(point);
    tapAt(point);
    EXPECT_FALSE(alert());
    EXPECT_EQ(pet().coins, 1000);
}

TEST_F(Shops, ADoubleTapOnACategoryBuysNothing) {
    start();
    openShop(rooms::kKitchen, "button_drinks");
    // Measured while the drinks are listed, then used on the categories, where the same point
    // opens a list.
    const Vec2 point = get("button_water>button_purchase")->contentBounds().centre();
    tap("button_back");
    waitToSettle(point);
    tapAt(point);
    wait(150ms);
    tapAt(point);
    EXPECT_EQ(pet().coins, 1000);
    // By now at least 350 ms have passed since the category was tapped, and the same point buys
    // for 10 coins. So the tap at 150 ms did land on a buy button.
    wait(200ms);
    tapAt(point);
    EXPECT_EQ(pet().coins, 990);
}

TEST_F(Shops, AnAnswerAboutARowThatIsGoneTakesNoCoins) {
    startWith([](PetData& pet) { pet.coins = 5000; });
    openShop(rooms::kKitchen, "button_meals");
    tap("button_bacon>lock");
    // Takes the list away while its question is still up, so the answer comes for a row that no
    // longer exists.
    send(events::close_kitchen_hit);
    answer("Okay!");
    EXPECT_EQ(pet().coins, 5000);
    EXPECT_FALSE(saves().getSceneData("kitchen").shop.at("button_bacon"));
}

TEST_F(Shops, ALevelGainedBeforeAnyListOpensFoodsButNotTheCafe) {
    // With this much experience at level 7, one corn is enough to reach level 8. That happens
    // before the kitchen has built a list, which must still open with the right rows unlocked.
    start([](FileParsing& files) {
        files.changePetData([](PetData& pet) {
            pet.level = 7;
            pet.currentExp = 100'000;
        });
        files.saveGardenData({.inventory = {cropEntry("corn")}});
    });
    walkTo(rooms::kGarden);
    feed();
    ASSERT_EQ(pet().level, 8);
    dismissAlerts();
    openShop(rooms::kKitchen, "button_fruit");
    EXPECT_FALSE(isLocked("button_apple"));
    EXPECT_TRUE(isLocked("button_strawberry"));
    closeShop();

    // The event alone announces level 60. Donuts stay locked even so, since that row is opened
    // with coins and not by level.
    send(events::leveled_up, {60});
    openShop(rooms::kMall, "button_cafe");
    EXPECT_FALSE(isLocked("button_croissant"));
    EXPECT_TRUE(isLocked("button_donuts"));
}

TEST_F(Shops, EachPotionIsSoldAndDoesItsWork) {
    // The checks capture nothing, so they convert to plain function pointers. The order matters:
    // each check must still fail just before its potion is bought. That is why button_allinone is
    // judged by the dirt, which the potions before it leave.
    const std::pair<std::string, bool (*)(const PetData&)> potions[] = {
        {"button_levelup", [](const PetData& pet) { return pet.level == 2; }},
        {"button_medicine", [](const PetData& pet) { return !pet.isSick; }},
        {"button_energy", [](const PetData& pet) { return pet.energy == 100; }},
        {"button_food", [](const PetData& pet) { return pet.food == 100; }},
        {"button_heart", [](const PetData& pet) { return pet.health == 100; }},
        {"button_allinone", [](const PetData& pet) { return !pet.isDirty; }},
        {"button_grow", [](const PetData& pet) { return pet.petXScale > kPetStartScale; }},
    };
    startWith([](PetData& pet) {
        // Exactly the sum of the seven prices, so the zero at the end shows that all were paid
        // for.
        pet.coins = 7750;
        pet.energy = pet.food = pet.health = 50;
        pet.isSick = pet.isDirty = true;
    });
    for (const auto& [key, hasWorked] : potions) {
        SCOPED_TRACE(key);
        dismissAlerts();
        openShop(rooms::kLab);
        EXPECT_FALSE(hasWorked(pet()));
        buy(key);
        closeShop();
        feed();
        EXPECT_TRUE(hasWorked(pet()));
    }
    EXPECT_EQ(pet().coins, 0);
    EXPECT_EQ(heard("item_placed_in_inventory_sound"), 0);
}

TEST_F(Shops, RowsScrollInsideTheirWindowAndADragBuysNothing) {
    start();
    openShop(rooms::kLab);
    const Vec2 firstBuy = get("button_medicine>button_purchase")->contentBounds().centre();
    EXPECT_FALSE(sees("button_grow"));
    // Starts on a buy button, yet must scroll and not buy. The last row then comes to rest with
    // its lower edge at 96.5% of the screen's height.
    drag("button_heart>button_purchase", screen().at(0.8, 0));
    EXPECT_TRUE(sees("button_grow"));
    EXPECT_NEAR(get("button_grow")->contentBounds().yMax, 0.965 * screen().H, 1);

    // This row has gone up behind the awning.
    const Box hidden = get("button_energy>button_purchase")->contentBounds();
    tapAt({hidden.xMin + 1, hidden.centre().y});
    EXPECT_EQ(heard("coin_purchase"), 0);

    closeShop();
    tapAndWait("button_shop");
    EXPECT_NEAR(get("button_medicine>button_purchase")->contentBounds().centre().y, firstBuy.y,
                0.01);
}

TEST_F(Shops, TheOpenPanelLetsNothingThroughAndReopensOnItsCategories) {
    startInKitchenWith({kPear, kKiwi});
    tapAndWait("button_shop");
    forgetEvents();
    // All of these lie behind the open panel. Both a swipe and a tap are tried, as either could
    // get through alone.
    for (const char* covered : {"button_left", "button_right", "button_shop", "button_paint",
                                "item_icon", "arrow_right"}) {
        const Vec2 point = get(covered)->contentBounds().centre();
        swipe(point, screen().at(0.5, 0.65));
        tapAt(point);
    }
    for (const char* event : {"left_hit", "right_hit", "food_hit", "paint_hit", "use_item"}) {
        EXPECT_EQ(heard(event), 0) << event;
    }
    dismissAlerts();
    closeShop();
    tapAndWait("button_shop");
    EXPECT_TRUE(sees("button_meals"));
    EXPECT_FALSE(find("shop_panel>button_back"));

    // The camera button lies right under the close button.
    const Vec2 close = get("shop_panel>button_close")->contentBounds().centre();
    waitToSettle(close);
    tapAt(close);
    tapAt(close);
    wait(500ms);
    EXPECT_FALSE(app().panelLock.isHeld());
}

TEST_F(Shops, TheMallsPanelIsHeadedByTheShopThatItShows) {
    static constexpr const char* kHeadings[] = {"heading_cafe", "heading_arcade"};
    const auto headings = [this] {
        std::vector<std::string> shown;
        for (const char* heading : kHeadings) {
            if (sees(heading)) shown.emplace_back(heading);
        }
        return shown;
    };
    start();
    openShop(rooms::kMall);
    for (const auto& [category, heading] :
         {std::pair{"button_cafe", "heading_cafe"}, {"button_arcade", "heading_arcade"}}) {
        EXPECT_THAT(headings(), IsEmpty());
        tapAndWait(category);
        EXPECT_THAT(headings(), ElementsAre(heading));
        // The heading must cover the point 36.8% of the screen's height above the panel's middle,
        // where the panel's own sign would otherwise show.
        EXPECT_TRUE(get(heading)->contentBounds().contains(
            get("shop_panel>background")->contentBounds().centre() - screen().at(0, 0.368)))
            << "covers the panel's own sign";
        tapAndWait("shop_panel>button_back");
    }
    tapAndWait("button_cafe");
    closeShop();
    tapAndWait("button_shop");
    EXPECT_THAT(headings(), IsEmpty());
}

TEST_F(Shops, TheArrowsStepRoundTheStacksAndAPresentIsCountedOnce) {
    startInKitchenWith({kPear, kKiwi, kPear});
    // The save already holds the milk when the event announces it, so the bar must not add a
    // second one.
    app().fileParsing.changeSceneData("kitchen",
                                      [](SceneData& room) { room.inventory.push_back(kMilk); });
    send(events::gift_item, kMilk);
    for (const std::string name : {"Kiwi", "Milk", "Pear"}) {
        tap("arrow_right");
        EXPECT_TRUE(sees("inventory>" + name));
    }
    tap("arrow_left");
    EXPECT_TRUE(sees("inventory>Milk"));
    // The first feed uses up the only milk and the second takes a pear. A milk counted twice would
    // still be on show for the second.
    feed();
    feed();
    EXPECT_THAT(held("kitchen"), ElementsAre(kPear, kKiwi));
}

TEST_F(Shops, AnItemOnTheFingerIsDroppedUnusedWhenItsBarGoes) {
    const std::pair<const RoomInfo&, std::vector<InventoryEntry>> bars[] = {
        {rooms::kKitchen, std::vector(500, kPear)}, {rooms::kGarden, {cropEntry("corn")}}};
    start([&](FileParsing& files) {
        for (const auto& [room, units] : bars) {
            files.changeSceneData(room.key, [&](SceneData& saved) { saved.inventory = units; });
        }
    });
    for (const auto& [room, units] : bars) {
        SCOPED_TRACE(room.scene);
        walkTo(room.left());
        // Counted in the neighbouring room, where the test ends up again, so anything the bar
        // leaves behind shows as an extra object or listener.
        const Census before = census();
        forgetEvents();
        walkTo(room);
        // One event for the stack, not one for each unit: 500 pears are announced once.
        EXPECT_EQ(heard("update_" + units.front().display_name), 1);
        press("inventory>item_icon");
        moveTo(screen().at(0.5, 0.65));
        // Changes the room with the item still held. The finger lifts only in the next scene,
        // where nothing may be used.
        send(events::left_hit);
        waitForScene();
        EXPECT_FALSE(find("dragged_item"));
        release();
        EXPECT_EQ(heard("use_item"), 0);
        EXPECT_EQ(held(room.key), units);
        EXPECT_EQ(census().objects, before.objects);
        EXPECT_EQ(census().listeners, before.listeners);
    }
}

TEST_F(Shops, TheListsSellEveryPricedItemUnderANameOfItsOwn) {
    start();
    std::vector<std::string> lists{"lab/potion_shop_buttons", "mall/mall_shop_sub_buttons1",
                                   "garden/seed_shop_options"};
    for (int i = 1; i <= 6; ++i)
        lists.push_back("kitchen/kitchen_shop_sub_buttons" + std::to_string(i));

    // Prices are struck off as their rows turn up. erase gives 0 for a row that has no price or is
    // listed twice, and what remains at the end has a price but no row.
    NameMap<int> unsold = shopPrices();
    // A row of one of these names would hear the HUD's events as its count.
    std::set<std::string> names{"energy", "health", "food", "level"};
    for (const std::string& list : lists) {
        for (const LayoutRecord& row : app().assetManager.getData("scenes/" + list)) {
            EXPECT_EQ(unsold.erase(row.name), 1u) << row.name;
            EXPECT_TRUE(names.insert(row.display_name).second) << row.display_name;
        }
    }
    EXPECT_THAT(unsold, IsEmpty());
}

}  // namespace
}  // namespace player
