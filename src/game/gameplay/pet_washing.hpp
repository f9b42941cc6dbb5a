// Soap and water on the pet: the bubbles that a sponge leaves, their rinse, and the drops after it.
#pragma once

#include "game/gameplay/pet_body.hpp"
#include "game/gameplay/pet_conditions.hpp"
#include "game/utility/module.hpp"

namespace game {

class PetWashing : public Module {
public:
    PetWashing(App& app, PetBody& body, const PetConditions& conditions)
        : Module(app, "pet"), body_(body), conditions_(conditions) {}

    /// Does nothing while there are bubbles. They stay, through every behaviour, until a rinse.
    void addBubbles();
    void removeBubbles();
    /// The next rinse ends with a star burst.
    void promiseStars() { hasStarAfterRinse_ = true; }

    /// Lets drops fall for as long as the pet is wet.
    void drip();
    /// A drop that is falling still falls.
    void stopDripping() { dripping_.cancel(); }

private:
    void addBubble();
    void endRinse();
    void dropWater();

    PetBody& body_;
    const PetConditions& conditions_;
    Handle<Group> bubbles_;
    Task rinse_;
    Task dripping_;
    bool hasStarAfterRinse_ = false;
};

}  // namespace game
