// The pet's three bites, and the crumbs that fly from them.
#pragma once

#include "game/gameplay/pet_body.hpp"
#include "game/utility/module.hpp"

namespace game {

class PetEating : public Module {
public:
    PetEating(App& app, PetBody& body) : Module(app, "pet"), body_(body) {}

    /// Moves only the beak, so it plays over a resting pose.
    void eat(Callback onEnd);
    /// Crumbs fly on.
    void stop() { bites_.cancel(); }

private:
    void throwCrumb();

    PetBody& body_;
    Task bites_;
};

}  // namespace game
