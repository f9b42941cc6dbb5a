/*
 * Walks one player through the kitchen, lab and mall shops, picturing lists, prompts and the item
 * bar. The three visits share a single game, so their order matters: the kitchen's empty bar has
 * to be shot before anything is bought there. The mall's stock comes from the save instead.
 */
#include "tour/stops.hpp"

namespace tour {
namespace {

void shootTopAndEnd(Tour& tour, Player& player, const std::string& name) {
    tour.shoot(name + "_top");
    const Screen& screen = player.screen();
    // Each swipe drags from 0.9 to 0.3 of the height, so five cover about three screen heights.
    for (int swipes = 0; swipes < 5; ++swipes)
        player.swipe(screen.at(0.5, 0.9), screen.at(0.5, 0.3));
    tour.shoot(name + "_end");
}

void visitKitchen(Tour& tour, Player& player) {
    player.walkTo(rooms::kKitchen);
    tour.shoot("item_bar_empty");
    player.tapAndWait("button_shop");
    tour.shoot("shop_kitchen");
    for (const std::string list :
         {"meals", "drinks", "fruit", "vegetables", "snacks", "desserts"}) {
        player.tap("button_" + list);
        shootTopAndEnd(tour, player, "shop_" + list);
        // The next list's button is on the shop's front page, so every pass returns there.
        player.tap("button_back");
    }
    player.tapAndWait("button_meals");
    // Buying the same food twice keeps the bar to one kind of item.
    player.tap("button_cereal>button_purchase");
    player.tap("button_cereal>button_purchase");
    player.tapAndWait("button_bacon>lock");
    tour.shoot("shop_unlock_prompt");
    player.answer("No Thanks");
    player.tapAndWait("button_close");
    tour.shoot("item_bar_one");
}

void visitLab(Tour& tour, Player& player) {
    player.walkTo(rooms::kLab);
    player.tapAndWait("button_shop");
    player.tap("button_energy>button_purchase");
    player.tap("button_medicine>button_purchase");
    shootTopAndEnd(tour, player, "shop_potions");
    player.tapAndWait("button_close");
    tour.shoot("item_bar_several");
}

void visitMall(Tour& tour, Player& player) {
    player.walkTo(rooms::kMall);
    tour.shoot("item_bar_long_name");
    player.tapAndWait("button_shop");
    tour.shoot("shop_mall");
    player.tap("button_cafe");
    player.scrollTo(player.get("button_huckleberry_pie"));
    tour.shoot("shop_cafe_held");
    player.tap("button_back");
    // Reopened because scrolling to the pie moved the list, and the next picture is of its top.
    player.tap("button_cafe");
    shootTopAndEnd(tour, player, "shop_cafe");
}

}  // namespace

void visitShops(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start([](FileParsing& saves) {
        saves.changeSceneData(rooms::kMall.key, [](SceneData& mall) {
            // An entry stands for one item, so twelve pies are twelve equal entries, and the
            // croissant makes thirteen.
            mall.inventory.assign(12, {"Huckleberry Pie", "assets/images/food/Cafe Items/cafe5.png",
                                       "button_huckleberry_pie"});
            mall.inventory.push_back(
                {"Croissant", "assets/images/food/Cafe Items/cafe1.png", "button_croissant"});
        });
    });
    visitKitchen(tour, player);
    visitLab(tour, player);
    visitMall(tour, player);
}

}  // namespace tour
