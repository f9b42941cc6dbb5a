/*
 * Adds a hitbox and a gun to the arcade player. armShip() must run while the field is built,
 * before the first stepShip(); after that the game's tick calls stepShip() and moveShots(), and
 * the fire button adds to the same list of shots.
 */
#include "game/minigames/arcade/shooter_game.hpp"

namespace game {

ShooterGame::ShooterGame(App& app, const ArcadeInfo& info, const ShipInfo& ship)
    : ArcadeGame(app, info), ship_(ship) {}

void ShooterGame::armShip() {
    hitbox_ = newHitbox(*layer(Layer::game), ship_.hitbox);
    hitbox_->moveTo(player()->position());
    listen(events::shoot_hit, &ShooterGame::fire);
}

void ShooterGame::stepShip() {
    stepPlayer();
    // The hitbox is an object of its own, not a child of the ship, so it has to follow each step.
    hitbox_->moveTo(player()->position());
}

void ShooterGame::moveShots() {
    for (const auto& shot : shots_) {
        shot->y -= ship_.shotSpeed;
        // Its centre is its place, so it is gone once its whole scaled height is above the top.
        if (shot->y <= -shot->localBounds().height() * shot->yScale) shot.remove();
    }
    forgetRemoved(shots_);
}

Handle<Rect> ShooterGame::newHitbox(Group& parent, Size size) {
    const auto box = factory().newUnseenRect(parent, size);
    box->setScale(screen().scale());
    return box;
}

void ShooterGame::fire() {
    // The waiting task is itself the cooldown: a press is ignored while it is pending.
    if (cooldown_) return;
    shots_.push_back(newShot());
    shots_.back()->name = "shot";
    send(sounds::bullet_sound);
    cooldown_ = timeline().play(Sequence().wait(ship_.cooldown));
}

}  // namespace game
