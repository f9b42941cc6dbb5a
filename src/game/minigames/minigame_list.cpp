/*
 * Finds a minigame by its title and builds it. The table pairs each title with a function made
 * from one template, which hides whether a game's constructor also wants the shared memory. A new
 * game needs only its header and a row.
 */
#include "game/minigames/minigame_list.hpp"

#include <type_traits>

#include "game/data/game_titles.hpp"
#include "game/minigames/arcade/asteroids.hpp"
#include "game/minigames/arcade/breakout.hpp"
#include "game/minigames/arcade/space_aliens.hpp"
#include "game/minigames/endlessflyer/endless_flyer.hpp"
#include "game/minigames/flappyflyer/flappy_flyer.hpp"
#include "game/minigames/matching.hpp"
#include "game/minigames/whackamole/whackamole.hpp"

namespace game {
namespace {

template <class GameType>
std::unique_ptr<MinigameModule> make(App& app, [[maybe_unused]] MinigameMemory& memory) {
    // Decided at compile time: a game that can be built from the app alone never sees the memory,
    // and the others must accept both.
    if constexpr (std::is_constructible_v<GameType, App&>) {
        return std::make_unique<GameType>(app);
    } else {
        return std::make_unique<GameType>(app, memory);
    }
}

struct Row {
    std::string_view title;
    // Only a function is stored, so no game is built until its row is chosen.
    std::unique_ptr<MinigameModule> (*make)(App&, MinigameMemory&);
};

constexpr std::initializer_list<Row> kMinigames = {
    // The game room's
    {titles::kMatchingGame, make<MatchingGame>},
    {titles::kEndlessFlyer, make<EndlessFlyer>},
    {titles::kFlappyFlyer, make<FlappyFlyer>},
    {titles::kWhackABird, make<Whackamole>},
    {titles::kMatchingBirds, make<MatchingBirds>},

    // The mall's
    {titles::kAsteroids, make<Asteroids>},
    {titles::kBreakout, make<Breakout>},
    {titles::kSpaceAliens, make<SpaceAliens>},
};

}  // namespace

std::unique_ptr<MinigameModule> makeMinigame(std::string_view title, App& app,
                                             MinigameMemory& memory) {
    for (const Row& row : kMinigames) {
        // The first match wins, so titles must differ for every row to be reachable.
        if (row.title == title) return row.make(app, memory);
    }
    // An unknown title gives null, which the caller has to check for.
    return nullptr;
}

}  // namespace game
