/*
 * Shows the greenhouse in two states: a new garden, where seeds are bought, planted and watered by
 * hand, and a full one, written into the save before the game starts. The hand-made part depends
 * on its order, since planting uses up what the shop has sold.
 */
#include "game/data/crops.hpp"
#include "tour/stops.hpp"

namespace tour {
namespace {

void shootShop(Tour& tour, Player& player) {
    player.tapAndWait("button_seeds");
    player.tap("button_seed_corn>button_purchase");
    player.tap("button_seed_instagrow>button_purchase");
    // Dragging downwards brings the top of the list into view, and the swipe back upwards brings
    // its end.
    player.swipe(player.screen().at(0.5, 0.3), player.screen().at(0.5, 0.8));
    tour.shoot("seed_shop_top");
    player.swipe(player.screen().at(0.5, 0.8), player.screen().at(0.5, 0.3));
    tour.shoot("seed_shop_end");
    player.tapAndWait("shop_panel>button_close");
}

void shootPlanting(Tour& tour, Player& player, Vec2 pile) {
    // The seed stays pressed through the first picture and is let go only over the pile.
    player.press("garden_inventory>item_icon");
    player.moveTo(player.screen().centre());
    tour.shoot("greenhouse_carrying");
    player.moveTo(pile);
    player.release();
    player.wait(1200ms);
    tour.shoot("greenhouse_thirsty");
    player.drag("water_can", pile);
    // The waits add up from the moment the can is let go: pictures at 250, 900, 1420 and 2420ms.
    // Changing one shifts all the later ones.
    player.wait(250ms);
    tour.shoot("greenhouse_watering");
    player.wait(650ms);
    tour.shoot("greenhouse_sparkle");
    player.wait(520ms);
    tour.shoot("greenhouse_glow");
    player.wait(1s);
    tour.shoot("greenhouse_card");
    player.tap("seed_planted_card");
}

void visitNewGarden(Tour& tour) {
    Player& player = tour.newPlayer();
    // The coins pay for the seeds bought below.
    player.start(
        [](FileParsing& saves) { saves.changePetData([](PetData& pet) { pet.coins = 7000; }); });
    player.walkTo(rooms::kGarden);
    player.tap("button_pot");
    tour.shoot("greenhouse_empty");
    shootShop(tour, player);
    // Taken once and used for both seeds, so the second goes onto the pile where the first was
    // planted.
    const Vec2 pile = player.get("pile1")->position();
    shootPlanting(tour, player, pile);
    player.drag("garden_inventory>item_icon", pile);
    tour.shoot("greenhouse_instagrown");
}

void visitFullGarden(Tour& tour) {
    Player& player = tour.newPlayer();
    // The time comes from the player's own clock, so that the ages written below fit what the game
    // will read.
    player.start([now = player.machine.clock.now()](FileParsing& saves) {
        SceneData garden;
        for (int pile = 1; pile <= kPileCount; ++pile) {
            // Piles count from 1, and the remainder keeps the crop's index in range however many
            // piles there are. Piles 1 to 6 were planted exactly kSecondsToRipen ago and so are
            // ripe; the others have just been planted.
            garden.plantedSeedData[pile] = {std::string(kCrops[pile % std::size(kCrops)]),
                                            pile <= 6 ? now - kSecondsToRipen : now};
        }
        saves.saveGardenData(garden);
    });
    player.waitForScene();
    tour.shoot("garden_plant_grown");
    player.tap("plant_grown");
    player.walkTo(rooms::kGarden);
    player.tap("button_pot");
    tour.shoot("greenhouse_full");
    // Both crops belong to ripe piles or the taps would find nothing to pick.
    player.tap("item_watermelon.png");
    player.tap("item_pumpkin.png");
    player.tap("greenhouse>button_close");
    tour.shoot("garden_crops");
}

}  // namespace

void visitGarden(Tour& tour) {
    visitNewGarden(tour);
    visitFullGarden(tour);
}

}  // namespace tour
