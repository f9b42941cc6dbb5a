// What the two flying games share: they borrow the physics world from the rooms, fly a bird over a
// deadly ground, and pay the points plus half the seconds flown.
#pragma once

#include "game/minigames/pet_game.hpp"

namespace game {

class Flyer : public PetGame {
public:
    /// Hands the physics world back to the presents, which start it again with the rooms' gravity.
    void destroy() override;

protected:
    Flyer(App& app, MinigameInfo info) : PetGame(app, std::move(info), {}) {}

    /// Everything but the bird and the obstacles. The ground's height is in content units.
    void buildField(Vec2 gravity, double groundHeight);

    /// A touch on the field, between the instructions and the end.
    virtual void steer(const Touch& touch) = 0;
    /// One tick of a running play.
    virtual void advance() = 0;
    /// The bird has begun to touch another body.
    virtual void meet(const Handle<Object>& other) = 0;

    /// Starts the world and the clock.
    void takeOff();
    /// Only the first end counts. Unless it is on the ground, the bird goes on falling.
    void crash(const GameEnd& end);

private:
    void hold(bool isHeld) override;
    void makeGround(double height);
    void listenToField();
    void touchField(const Touch& touch);
};

}  // namespace game
