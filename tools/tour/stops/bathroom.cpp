/*
 * Washes a pet that is dirty from the start, with sponge, shower and dryer in turn, and
 * photographs each at work.
 */
#include "tour/stops.hpp"

namespace tour {
namespace {

// Leaves the tool pressed, so that the picture shows it in use; letting go is up to the caller.
// Strokes swing between 0.58 and 0.68 of the width.
void rubWith(Player& player, std::string_view tool, int strokes) {
    player.press(tool);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        player.moveTo(player.screen().at(stroke % 2 == 0 ? 0.58 : 0.68, 0.7));
        player.wait(130ms);
    }
}

}  // namespace

void visitBathroom(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start(
        [](FileParsing& saves) { saves.changePetData([](PetData& pet) { pet.isDirty = true; }); });
    player.walkTo(rooms::kBathroom);

    rubWith(player, "button_sponge", 6);
    tour.shoot("bathroom_sponge");
    player.release();

    player.tap("button_shower");
    player.wait(3s);
    tour.shoot("bathroom_shower");
    // The second tap ends the shower before the dryer is picked up.
    player.tap("button_shower");
    player.wait(2s);

    rubWith(player, "button_dryer", 2);
    tour.shoot("bathroom_dryer");
}

}  // namespace tour
