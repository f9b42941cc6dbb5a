// How the monkey clears a board of matching cards: it remembers the faces it has seen turn up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "monkey/view.hpp"

namespace monkey {

class CardMemory {
public:
    /// Taps a face-down card: the partner of the open one if its face has been seen, else one not
    /// seen yet. False when there is no board, or it is busy turning a wrong pair back.
    bool play(Player& player, const View& view);

private:
    struct Card {
        Handle<Object> back;
        Handle<Object> front;
    };

    std::vector<Card> lookAtBoard(const View& view);
    const Card* choose(const std::vector<Card>& cards) const;

    /// The board that is remembered, by address only: a handle would keep it alive.
    std::uintptr_t board_ = 0;
    /// By place on the board, empty where no face has been seen.
    std::vector<std::string> faces_;
};

}  // namespace monkey
