/*
 * Visits the game room and the arcade's menu, then plays three cabinets with bots. Each cabinet
 * runs the same course with a new player: instructions, play, pause and the end of the game.
 */
#include "player/arcade_bots.hpp"
#include "tour/stops.hpp"

namespace tour {
namespace {

void visitGameRoom(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    player.walkTo(rooms::kGameRoom);
    player.tap("button_ball");
    player.wait(900ms);
    tour.shoot("game_room_ball");
    player.tapAndWait("button_games");
    tour.shoot("game_room_picker");
    player.tapAndWait("button_close");

    player.walkTo(rooms::kMall);
    player.tapAndWait("button_shop");
    player.tap("button_arcade");
    tour.shoot("arcade_picker");
}

// The bot plays for 7s before the pause and up to playOn after it. With 0s the game goes almost
// straight from the pause to its end.
void visitCabinet(Tour& tour, const std::string& name, void (*bot)(Player&, Duration),
                  Duration playOn) {
    Player& player = tour.newPlayer();
    player.start();
    openArcadeGame(player, "button_" + name);
    tour.shoot(name + "_instructions");
    pressArcadePlay(player);
    bot(player, 7s);
    player.wait(name == "asteroids" ? 2s : 0s);
    tour.shoot(name + "_play");
    player.tap("button_pause");
    tour.shoot(name + "_pause");
    player.tap("button_resume");
    bot(player, playOn);
    // If the game is still on, this holds the button down without releasing it, and the wait below
    // lets the game run to its end.
    if (!isArcadeGameOver(player)) player.press("button_right");
    player.waitUntil([&] { return isArcadeGameOver(player); }, 120s);
    player.wait(400ms);
    tour.shoot(name + "_end");
}

}  // namespace

void visitArcade(Tour& tour) {
    visitGameRoom(tour);
    visitCabinet(tour, "asteroids", playAsteroids, 10s);
    visitCabinet(tour, "breakout", playBreakout, 0s);
    visitCabinet(tour, "space_aliens", playSpaceAliens, 120s);
}

}  // namespace tour
