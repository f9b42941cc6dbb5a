// The pet's energy, health and food, and the moods that follow from them. They never run down by
// themselves: only events change them.
#pragma once

#include "game/gameplay/pet_animations.hpp"

namespace game {

class PetNeeds : public Module {
public:
    PetNeeds(App& app, PetAnimations& animations) : Module(app, "pet"), animations_(animations) {}

    void initialize(const PetData& saved);

    void changeEnergy(const NeedChange& change);
    void changeHealth(const NeedChange& change);
    void changeFood(const NeedChange& change);

private:
    void updateMood();
    void makeIdleSound();

    PetAnimations& animations_;
    int energy_ = 0;
    int health_ = 0;
    int food_ = 0;
};

}  // namespace game
