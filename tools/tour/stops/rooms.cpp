/*
 * Pictures the rooms in `kRooms` order, then taps onward and shoots 250 ms later to catch the
 * slide.
 */
#include "tour/stops.hpp"

namespace tour {

void visitRooms(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    for (const RoomInfo& room : kRooms) {
        player.walkTo(room);
        tour.shoot("room_" + std::string(room.key));
    }
    player.tap("button_right");
    player.wait(250ms);
    tour.shoot("room_sliding");
}

}  // namespace tour
