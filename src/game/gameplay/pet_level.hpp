// The pet's level, and the experience that it has gathered towards the next one.
#pragma once

#include "game/utility/module.hpp"

namespace game {

class PetLevel : public Module {
public:
    explicit PetLevel(App& app) : Module(app, "pet") {}

    void initialize(const PetData& saved);

    /// One gain raises at most one level, and what is left of it is dropped.
    void gainExperience(int amount);
    void levelUp();

private:
    int expToNextLevel() const { return 10 * level_ * (level_ + 1); }
    void reportLevel();
    void reportProgress();
    void save();

    int level_ = 1;
    int currentExp_ = 0;
    int prevToLevelExp_ = 0;
};

}  // namespace game
