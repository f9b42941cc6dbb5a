/*
 * Counts experience towards a threshold that grows with the level. Each change is sent out as
 * events and then saved.
 */
#include "game/gameplay/pet_level.hpp"

#include <fmt/core.h>

#include "game/gameplay/pet_counts.hpp"

namespace game {

void PetLevel::initialize(const PetData& saved) {
    level_ = saved.level;
    currentExp_ = saved.currentExp;
    prevToLevelExp_ = saved.prevToLevelExp;
    reportLevel();
}

void PetLevel::gainExperience(int amount) {
    currentExp_ = addWithin(currentExp_, amount, kMaxCount);
    // Level 1 needs 10 * 1 * 2 = 20 points: 18 + 5 = 23 reaches level 2, which starts at 0 and
    // needs 60.
    if (currentExp_ >= expToNextLevel()) levelUp();
    reportProgress();
    save();
}

void PetLevel::levelUp() {
    send(sounds::level_up_sound);
    currentExp_ = 0;
    // At the highest level the number stays, but the experience is still cleared and the alert
    // still shown.
    level_ = addWithin(level_, 1, kMaxLevel);
    reportLevel();
    showAlert(
        {"Level up!", fmt::format("Congratulations, you reached level {}!", level_), {"Okay!"}});
    send(events::leveled_up, {level_});
    save();
}

void PetLevel::reportLevel() {
    send(events::set_level, {level_});
    reportProgress();
}

void PetLevel::reportProgress() {
    send(events::update_level, {.count = level_,
                                .base = static_cast<double>(prevToLevelExp_),
                                .max = expToNextLevel(),
                                .current = currentExp_});
}

void PetLevel::save() {
    saves().changePetData([this](PetData& pet) {
        pet.level = level_;
        pet.currentExp = currentExp_;
    });
}

}  // namespace game
