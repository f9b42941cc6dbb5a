// Space Aliens: shoot down a marching formation before it lands, and keep out of its beams.
#pragma once

#include "game/minigames/arcade/shooter_game.hpp"

namespace game {

class SpaceAliens : public ShooterGame {
public:
    explicit SpaceAliens(App& app);

private:
    void buildField(const Layout& background) override;
    void start() override;
    void tick() override;
    Handle<Object> newShot() override;

    void addAlien(int row, int column);
    void march();
    void fireBeam();
    void moveBeams();
    Handle<Object> newBeam(Vec2 position);

    Handle<Group> formation_;
    /// The steps that the formation has taken.
    std::size_t marchStep_ = 0;
    Enemies aliens_;
    Objects beams_;
    Objects shields_;
};

}  // namespace game
