// The game's rules alone, with no window.

#include "bench/gauges.hpp"
#include "bench/probes.hpp"
#include "player/arcade_bots.hpp"
#include "player/pet_game_bots.hpp"

namespace bench {
namespace {

using namespace player;

/// The bot's own looking and thinking count too.
void reportSpeed(const std::string& game, Player& player, const Callback& play) {
    // The game's clock is compared with real time, both in milliseconds: 60 s of play that takes
    // 200 ms reads as 300.
    const Duration start = player.machine.clock.time;
    const double took = millisecondsFor(play);
    report("speed of " + game, (player.machine.clock.time - start) / 1ms / took);
}

// Opening the game and pressing play come before the timing, so only the bot's 60 s are measured.
void playArcadeGame(const std::string& game, void (*bot)(Player&, Duration)) {
    Player player;
    player.start();
    openArcadeGame(player, "button_" + game);
    pressArcadePlay(player);
    reportSpeed(game, player, [&] { bot(player, 60s); });
}

// These bots take no duration, so the length of play is whatever the game's clock shows
// afterwards.
void playPetGame(const std::string& game, void (*bot)(Player&)) {
    Player player;
    player.start();
    openPetGame(player, "button_" + game);
    beginPetGame(player);
    reportSpeed(game, player, [&] { bot(player); });
}

void enterKitchenWith(int units) {
    Player player;
    player.start([&](FileParsing& saves) {
        saves.changeSceneData(rooms::kKitchen.key, [&](SceneData& kitchen) {
            for (int unit = 0; unit < units; ++unit) {
                // Kinds run from 1 to 8 and round again: unit 7 is kind 8, and unit 8 is kind 1.
                const std::string kind = std::to_string(unit % 8 + 1);
                kitchen.inventory.push_back(
                    {"Meal " + kind, "assets/images/food/Main Items/main" + kind + ".png", kind});
            }
        });
    });
    // This walk is untimed, so the measured one starts from the neighbouring room.
    player.walkTo(rooms::kKitchen.left());
    report("entering with " + std::to_string(units),
           millisecondsFor([&] { player.walkTo(rooms::kKitchen); }));
    // Looks for the count of one kind: 1,000 units give x125. The number of units should divide by
    // 8, so that all kinds have that count.
    player.get("x" + std::to_string(units / 8));
}

}  // namespace

void probeMinigames(const std::filesystem::path&) {
    playArcadeGame("asteroids", playAsteroids);
    playArcadeGame("breakout", playBreakout);
    playArcadeGame("space_aliens", playSpaceAliens);
    // Lambdas without captures convert to the plain function pointer that playPetGame takes.
    playPetGame("matching", [](Player& player) { findPairs(player); });
    playPetGame("matching_birds", [](Player& player) { findPairs(player); });
    playPetGame("endless_flying", [](Player& player) { flyPastPoles(player, 30); });
    playPetGame("flappy_flyer", [](Player& player) { flyThroughGaps(player, 30); });
    playPetGame("whackamole", [](Player& player) { whackBirds(player); });
}

void probeItemBar(const std::filesystem::path&) {
    // The table divides the second reading by the first, so both sizes are needed.
    for (const int units : {1'000, 10'000}) enterKitchenWith(units);
}

}  // namespace bench
