/*
 * Leafs through the tutorial, the menu and the camera page. The tutorial comes from launch(),
 * while the other two use start() and so begin in the room.
 */
#include "game/gameplay/lessons.hpp"
#include "tour/stops.hpp"

namespace tour {
namespace {

void shootTutorial(Tour& tour) {
    Player& player = tour.newPlayer();
    player.launch();
    for (int page = 1; page <= kLessonCount; ++page) {
        // The picture comes before the tap, so the tap on the last page leaves the tutorial and
        // leads to the alert about the name.
        tour.shoot("tutorial_" + std::to_string(page));
        player.tap("button_next");
    }
    player.wait(Alerts::kPopTime);
    tour.shoot("naming_alert");
    player.answer("Okay!");
    // The emoji shows whether the name field can draw more than letters.
    player.stage().type("Biscuit 🐣");
    tour.shoot("naming");
}

void shootMenu(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    player.tapAndWait("button_menu");
    tour.shoot("menu");
    player.tap("button_options");
    player.tap("button_music");
    tour.shoot("menu_options");
    // The options have to be closed before the help button is tapped.
    player.tap("button_close_options");
    player.tap("button_help");
    player.tap("button_next");
    tour.shoot("menu_help");
}

void shootCamera(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start(
        [](FileParsing& saves) { saves.changePetData([](PetData& pet) { pet.level = 12; }); });
    player.tap("button_camera");
    tour.shoot("camera");
    player.tap("pet_name");
    player.stage().type(" Moon 🌙");
    tour.shoot("camera_renaming");
    // The camera page is closed first, since the walk needs the room's own buttons.
    player.tap("button_close");

    player.walkTo(rooms::kKitchen);
    player.tap("button_camera");
    tour.shoot("camera_kitchen");
}

}  // namespace

void visitPages(Tour& tour) {
    shootTutorial(tour);
    shootMenu(tour);
    shootCamera(tour);
}

}  // namespace tour
