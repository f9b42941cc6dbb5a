// An arcade game whose player is a ship, with a hitbox and a gun.
#pragma once

#include "game/minigames/arcade/arcade_game.hpp"

namespace game {

struct ShipInfo {
    /// Is stretched with the canvas, like a picture.
    Size hitbox;
    Duration cooldown{};
    double shotSpeed = 0;
};

class ShooterGame : public ArcadeGame {
protected:
    ShooterGame(App& app, const ArcadeInfo& info, const ShipInfo& ship);

    /// Gives the ship its hitbox, and answers the fire button.
    void armShip();
    /// A shot at the ship, in the shots layer.
    virtual Handle<Object> newShot() = 0;

    void stepShip();
    void moveShots();
    /// An unseen rectangle that is stretched with the canvas.
    Handle<Rect> newHitbox(Group& parent, Size size);

    const Handle<Object>& hitbox() const { return hitbox_; }
    Objects& shots() { return shots_; }

private:
    void fire();

    const ShipInfo ship_;
    Handle<Object> hitbox_;
    Objects shots_;
    Task cooldown_;
};

}  // namespace game
