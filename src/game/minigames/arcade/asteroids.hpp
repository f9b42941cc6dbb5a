// Asteroids: rocks and saucers fall in two columns without end, until one touches the ship.
#pragma once

#include "game/minigames/arcade/shooter_game.hpp"

namespace game {

class Asteroids : public ShooterGame {
public:
    explicit Asteroids(App& app);

private:
    void buildField(const Layout&) override { armShip(); }
    void start() override { fillField(); }
    void tick() override;
    Handle<Object> newShot() override;

    void dropEnemies();
    void fillField();
    Handle<Enemy> newEnemy();
    Vec2 takeNextPlace();

    /// From the lowest to the highest.
    Enemies enemies_;
    bool isNextOnLeft_ = false;
};

}  // namespace game
