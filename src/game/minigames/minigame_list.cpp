#include "game/minigames/minigame_list.hpp"

#include <type_traits>

#include "game/data/game_titles.hpp"

namespace game {
namespace {

template <class GameType>
std::unique_ptr<MinigameModule> make(App& app, [[maybe_unused]] MinigameMemory& memory) {
    if constexpr (std::is_constructible_v<GameType, App&>) {
        return std::make_unique<GameType>(app);
    } else {
        return std::make_unique<GameType>(app, memory);
    }
}

struct Row {
    std::string_view title;
    std::unique_ptr<MinigameModule> (*make)(App&, MinigameMemory&);
};

constexpr std::initializer_list<Row> kMinigames = {
    // The game room's

    // The mall's
};

}  // namespace

std::unique_ptr<MinigameModule> makeMinigame(std::string_view title, App& app,
                                             MinigameMemory& memory) {
    for (const Row& row : kMinigames) {
        if (row.title == title) return row.make(app, memory);
    }
    return nullptr;
}

}  // namespace game
