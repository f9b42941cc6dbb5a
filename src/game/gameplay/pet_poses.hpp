// The two poses in which the pet rests: breathing and blinking, or sad and trembling.
#pragma once

#include "game/gameplay/pet_body.hpp"
#include "game/gameplay/pet_conditions.hpp"
#include "game/utility/module.hpp"

namespace game {

/// Both start from the body's normal pose, and go on until they are stopped.
class PetPoses : public Module {
public:
    PetPoses(App& app, PetBody& body, const PetConditions& conditions)
        : Module(app, "pet"), body_(body), conditions_(conditions) {}

    void startNormal();
    void startSad();
    void stop() { timeline().cancel(); }

private:
    void breathe();
    void setBreathDepth(int depth);
    void blink();
    void fallAsleep();
    void tremble();

    PetBody& body_;
    const PetConditions& conditions_;
    int breathDepth_ = 0;
};

}  // namespace game
