#include "tour/stops.hpp"

namespace tour {

void visitBedroom(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    player.wait(1s);
    tour.shoot("bedroom_lit");
    player.tapAndWait("button_lamp");
    tour.shoot("bedroom_dark");
}

}  // namespace tour
