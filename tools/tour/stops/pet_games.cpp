/*
 * Takes pictures of pet games at the instructions, in mid-play, paused where that is possible, and
 * at the end. One shared routine keeps that order, while each game supplies two callbacks, one to
 * play for a while and one to bring about the end. Each game gets a new player.
 */
#include "player/pet_game_bots.hpp"
#include "tour/stops.hpp"

namespace tour {
namespace {

/// `play` gets the game well under way, and `finish` brings it to its end.
void visitPetGame(Tour& tour, const std::string& name, void (*play)(Player&),
                  void (*finish)(Player&)) {
    Player& player = tour.newPlayer();
    player.start();
    openPetGame(player, "button_" + name);
    tour.shoot(name + "_instructions");
    beginPetGame(player);
    play(player);
    tour.shoot(name + "_play");
    // Resuming matters as much as the picture, since `finish` needs a running game.
    if (player.sees("button_pause")) {
        player.tap("button_pause");
        tour.shoot(name + "_pause");
        player.tap("button_resume");
    }
    finish(player);
    player.waitUntil([&] { return isPetGameOver(player); }, 2min);
    player.wait(2s);
    tour.shoot(name + "_end");
}

// With nobody steering any more, the wait for game over sees the flight out.
void letGo(Player&) {}

}  // namespace

void visitPetGames(Tour& tour) {
    for (const char* name : {"matching", "matching_birds"}) {
        visitPetGame(
            tour, name, [](Player& player) { findPairs(player, 5); },
            [](Player& player) { findPairs(player); });
    }
    visitPetGame(
        tour, "endless_flying", [](Player& player) { flyPastPoles(player, 9); }, letGo);
    visitPetGame(
        tour, "flappy_flyer", [](Player& player) { flyThroughGaps(player, 5); }, letGo);
    visitPetGame(
        tour, "whackamole",
        [](Player& player) {
            whackBirds(player, 10s);
            // Nobody whacks during this wait, so targets can gather until at least four show at
            // once.
            player.waitUntil([&] { return player.findAll("target").size() >= 4; }, 40s);
            player.wait(300ms);
        },
        [](Player& player) { whackBirds(player); });
}

}  // namespace tour
