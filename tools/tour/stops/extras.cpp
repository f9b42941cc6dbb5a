/*
 * Opens screens that the other stops don't walk to: it adds a scene to the running game under a
 * name and changes to it, or builds a shop straight onto the stage. Each picture series has a
 * player of its own.
 */
#include "game/scenes/scene_list.hpp"
#include "game/scenes/scene_menu.hpp"
#include "game/scenes/scene_objectplacement.hpp"
#include "game/scenes/scene_test.hpp"
#include "game/store/shop_menu.hpp"
#include "tour/stops.hpp"

namespace tour {
namespace {

template <class SceneType>
Player& enter(Tour& tour, std::string_view name) {
    Player& player = tour.newPlayer();
    player.start();
    // The scene must be added under this name before changeScene can ask for it. Waiting for it
    // here means that callers may tap and shoot at once.
    addScene<SceneType>(player.app(), name);
    player.app().changeScene(name);
    player.waitForScene();
    return player;
}

void shootAccessoryShop(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    // A local object, so the shop has to be used and photographed before this function returns.
    ShopMenu shop(player.app());
    shop.initialize(player.stage().root());
    player.tap("crown");
    player.tap("crown");
    player.answer("Okay");
    tour.shoot("accessory_shop");
}

void shootTitleMenu(Tour& tour) {
    Player& player = enter<SceneMenu>(tour, "scene_menu");
    player.wait(300ms);
    tour.shoot("title_menu");
    // Together with the first wait this is 6.9s into the scene.
    player.wait(6600ms);
    tour.shoot("title_menu_later");
}

void shootEditor(Tour& tour) {
    Player& player = enter<SceneObjectPlacement>(tour, "scene_objectplacement");
    // A tap on the palette puts a piece of the same name among the placed ones, and the drag then
    // moves that one. The prefixes keep the two apart.
    const auto place = [&](const std::string& name, double across, double down) {
        player.tap("palette>" + name);
        player.drag("placed>" + name, player.screen().at(across, down));
    };
    place("airplane", 0.3, 0.35);
    place("baseball", 0.6, 0.82);
    tour.shoot("editor");
    // The pieces that follow are on the palette's second page.
    player.tap("next");
    place("blimp", 0.55, 0.22);
    place("boat", 0.7, 0.63);
    place("bee", 0.35, 0.88);
    tour.shoot("editor_second_page");
}

void shootWorkbench(Tour& tour) {
    Player& player = enter<SceneTest>(tour, "scene_test");
    tour.shoot("workbench");
    player.tap("button_fitting_room");
    for (const std::string part : {"color", "hats", "glasses", "clothes", "shoes", "tails"}) {
        player.tap("button_" + part);
    }
    tour.shoot("workbench_fitting_room");
}

}  // namespace

void visitExtras(Tour& tour) {
    shootAccessoryShop(tour);
    shootTitleMenu(tour);
    shootEditor(tour);
    shootWorkbench(tour);
}

}  // namespace tour
