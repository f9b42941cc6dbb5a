/*
 * Keeps energy, health and food between 0 and full, and turns them into moods, alerts and sounds.
 * Each change is clamped, sent to listeners and saved. Energy decides whether the pet is tired and
 * health whether it is sad, and both are passed on to the behaviour machine. A repeating timer
 * picks an idle sound from the current values.
 */
#include "game/gameplay/pet_needs.hpp"

#include "game/gameplay/pet_counts.hpp"

namespace game {
namespace {

constexpr int kTiredUpTo = 15;
constexpr int kSadBelow = 15;
constexpr int kWakesUpSadUpTo = 20;
/// With this much health the pet chirps, and the ball does no more for it.
constexpr int kContentHealth = 40;
constexpr int kContentFood = 25;

}  // namespace

void PetNeeds::initialize(const PetData& saved) {
    energy_ = saved.energy;
    health_ = saved.health;
    food_ = saved.food;
    send(events::update_energy, {energy_});
    send(events::update_health, {health_});
    send(events::update_food, {food_});
    // Loading is stricter than play: a pet saved at 18 wakes up sad, though falling to 18 would
    // not make it so. The next health change that ends at 15 or more cheers it up.
    animations_.setSad(saved.isSad || health_ <= kWakesUpSadUpTo);

    listen(events::setEnergy, &PetNeeds::changeEnergy);
    listen(events::setHealth, &PetNeeds::changeHealth);
    listen(events::setFood, &PetNeeds::changeFood);
    listen(events::get_pet_energy, [this](const EnergyQuery& query) { query.callback(energy_); });
    // The pause is given as a function that draws a random length between 60 and 90 seconds.
    timeline().play(Sequence()
                        .wait([this] { return random().between(60'000, 90'000) * 1ms; })
                        .then([this] { makeIdleSound(); })
                        .repeat());
}

void PetNeeds::changeEnergy(const NeedChange& change) {
    energy_ = addWithin(energy_, change.mod, kFullNeed);
    // Judged after clamping, whatever the direction: a gain from 5 to 12 still counts as tired and
    // shows the alert.
    const bool isTired = energy_ <= kTiredUpTo;
    animations_.setIfTired(isTired);
    if (isTired) {
        showAlert({"Sleepy Pet",
                   "Your pet is tired!  Feed them something with energy, or turn out the light in "
                   "the bedroom and let them rest the night!",
                   {"Okay"}});
    }
    send(events::update_energy, {energy_});
    saves().changePetData([this](PetData& pet) { pet.energy = energy_; });
}

void PetNeeds::changeHealth(const NeedChange& change) {
    // Only the mood is refreshed here; the value, the event and the save are left out.
    if (change.source == "ball" && health_ >= kContentHealth) return updateMood();
    health_ = addWithin(health_, change.mod, kFullNeed);
    updateMood();
    send(events::update_health, {health_});
    saves().changePetData([this](PetData& pet) { pet.health = health_; });
}

void PetNeeds::changeFood(const NeedChange& change) {
    food_ = addWithin(food_, change.mod, kFullNeed);
    send(events::update_food, {food_});
    saves().changePetData([this](PetData& pet) { pet.food = food_; });
}

void PetNeeds::updateMood() {
    if (health_ < kSadBelow) {
        animations_.doBehavior(Behavior::sad);
    } else {
        // Also asks for normal breathing, even if the pet was not sad.
        animations_.setSad(false);
    }
}

void PetNeeds::makeIdleSound() {
    // Sickness goes before tiredness, and both before contentment. In between the pet is silent,
    // for instance with health 30 and energy 50.
    if (animations_.getIfSick()) {
        send(sounds::pet_sick_sound);
    } else if (energy_ <= kTiredUpTo) {
        send(sounds::pet_sleepy_sound);
    } else if (health_ >= kContentHealth && food_ >= kContentFood) {
        send(sounds::pet_idle_sound);
    }
}

}  // namespace game
