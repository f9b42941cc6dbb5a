// The game room's ball: a button drops it, and a touch bats it up. It lives and ends with its room.
#pragma once

#include "game/utility/module.hpp"

namespace game {

class BallToy : public Module {
public:
    /// The ball bounces on the stage: in front of the pet, and behind whatever is put there later.
    explicit BallToy(App& app) : Module(app, "ball"), playArea_(stage().root().add()) {}

    /// The button goes into `parent`.
    void initialize(Group& parent);

private:
    void layFloor(double bounce);
    void dropBall();
    void bat(Vec2 point);
    void confine();

    Owned<Group> playArea_;
    Handle<Object> floor_;
    Owned<Image> ball_;
};

}  // namespace game
