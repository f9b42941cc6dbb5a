// The little that a minigame carries from one play to the next. It lasts for the run, unsaved.
#pragma once

#include <array>
#include <optional>

namespace game {

/// The set of each card, in the order of the last deal.
using CardDeck = std::array<int, 16>;

inline constexpr CardDeck kNewDeck{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8};

struct MinigameMemory {
    CardDeck matchingDeck = kNewDeck;
    CardDeck matchingBirdsDeck = kNewDeck;
    /// Whether Endless Flyer's next pole stands on the ground; absent before the run's first pole.
    std::optional<bool> isNextPoleUp;
};

}  // namespace game
