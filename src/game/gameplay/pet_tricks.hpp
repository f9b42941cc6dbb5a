// What the pet does when it is tapped: it crouches, and then gets up again, flies or hops.
#pragma once

#include "game/gameplay/pet_body.hpp"
#include "game/gameplay/pet_conditions.hpp"
#include "game/utility/module.hpp"

namespace game {

/// Each starts from the body's normal pose. `onEnd` is to stop the trick and put the body back.
class PetTricks : public Module {
public:
    PetTricks(App& app, PetBody& body, const PetConditions& conditions)
        : Module(app, "pet"), body_(body), conditions_(conditions) {}

    void compress(Callback onEnd);
    void fly(Callback onEnd);
    void bounce(Callback onEnd);
    void stop() { timeline().cancel(); }

private:
    Sequence crouch();
    void duck();
    void sink(std::string_view from, std::string_view to);
    void rise(std::string_view from, std::string_view to);
    /// Towards the body for 1, and away from it for -1.
    void tuckIn(double direction);
    void lift();
    void flap(std::string_view wing, double degrees);
    void spreadWings(double degrees);
    void widenClothing(double factor);

    PetBody& body_;
    const PetConditions& conditions_;
    double clothingWidth_ = 1;
};

}  // namespace game
