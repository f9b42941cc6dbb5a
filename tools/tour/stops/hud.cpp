/*
 * Photographs what lies over the room: gauges, presents, alerts and the notice of a grown plant.
 * The states are forced by events, a fixed random number or an edited save instead of being played
 * for, so the pictures come out alike from run to run.
 */
#include "game/data/events.hpp"
#include "tour/stops.hpp"

namespace tour {
namespace {

void shootGauges(Tour& tour) {
    struct Reading {
        int need;
        int level;
        int coins;
    };
    Player& player = tour.newPlayer();
    player.start();
    std::vector<Frame> frames;
    // Four rows from the lowest reading to the highest, so that the sheet shows the shortest and
    // the longest numbers.
    for (const auto [need, level, coins] :
         {Reading{0, 1, 0}, {14, 12, 1000}, {50, 250, 123'456}, {100, kMaxLevel, kMaxCount}}) {
        for (const auto update :
             {events::update_energy, events::update_health, events::update_food}) {
            player.send(update, {need});
        }
        player.send(events::update_level, {.max = kFullNeed, .current = need});
        player.send(events::set_level, {level});
        player.send(events::set_coin_text, {coins});
        frames.push_back(player.stage().frame());
    }
    // One column of strips, each the top 12% of the screen at full width.
    tour.shootSheet("hud_gauges", frames, {0, 0, player.screen().W, 0.12 * player.screen().H}, 1);
}

void shootPresents(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    // Fixes the draw between 0 and 100 at 0, so the presents don't vary.
    player.machine.random.fix(0, 100, {0});
    player.send(events::do_presents);
    player.wait(3s);
    tour.shoot("presents");

    // Sent while the first presents are still unopened.
    player.send(events::do_presents);
    player.wait(3s);
    tour.shoot("presents_of_two_days");

    // Shows what is left of the presents when the game is loaded again.
    player.restart();
    player.wait(1s);
    tour.shoot("presents_after_a_restart");

    player.tap("gift");
    // Lets the alert finish popping up before the picture.
    player.wait(Alerts::kPopTime);
    tour.shoot("alert_one_button");
    player.dismissAlerts();
    player.stage().alerts.show({"Buy?", "Would you like a cupcake for 100 coins?", {"Yes", "No"}});
    player.wait(Alerts::kPopTime);
    tour.shoot("alert_two_buttons");
}

void shootPlantGrown(Tour& tour) {
    tour.newPlayer().start([](FileParsing& saves) {
        saves.changeSceneData("garden", [](SceneData& garden) {
            // A planting time of 1 lies so far back that the corn is ripe when the game starts.
            garden.plantedSeedData[1] = {"corn", 1};
        });
    });
    tour.shoot("plant_grown");
}

}  // namespace

void visitHud(Tour& tour) {
    shootGauges(tour);
    shootPresents(tour);
    shootPlantGrown(tour);
}

}  // namespace tour
