// How the pet is doing, as far as its poses show it.
#pragma once

namespace game {

struct PetConditions {
    bool sad = false;
    bool sick = false;
    bool dirty = false;
    bool tired = false;
    bool sleeping = false;
    bool wet = false;
};

}  // namespace game
