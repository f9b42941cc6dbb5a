// The collision passes that the arcade games run once a tick. A pass tests, removes what is hit and
// sends events; the game that listens decides what they mean.
#pragma once

#include <vector>

#include "game/data/minigame_events.hpp"
#include "game/minigames/arcade/enemy.hpp"

namespace game {

using Objects = std::vector<Handle<Object>>;
using Enemies = std::vector<Handle<Enemy>>;

struct Block {
    Handle<Object> image;
    int score = 0;
};

class ArcadeCollision {
public:
    /// Destroyed enemies burst in `burstLayer`, which must lie at the screen's origin.
    ArcadeCollision(Stage& stage, Handle<Group> burstLayer);

    /// `player` is the ship's hitbox.
    void updateAsteroidsCollision(const Handle<Object>& player, Enemies& enemies, Objects& shots);
    void updateInvadersCollision(const Handle<Object>& player, Enemies& aliens, Objects& shots,
                                 Objects& beams, const Objects& shields);
    void updateBreakoutCollision(const Handle<Object>& paddle, std::vector<Block>& blocks,
                                 const Handle<Object>& ball);

private:
    void testShip(const Handle<Object>& player, const auto& dangers);
    void testShots(Enemies& enemies, Objects& shots);
    void hit(Enemy& enemy);
    void burst(Vec2 centre);
    void testBlocks(std::vector<Block>& blocks, const Handle<Object>& ball);
    void testPaddle(const Handle<Object>& paddle, const Handle<Object>& ball);

    Stage& stage_;
    Handle<Group> burstLayer_;
    Timeline bursts_;
};

/// Drops the objects that have left the display.
void forgetRemoved(auto& objects) {
    std::erase_if(objects, [](const auto& object) { return !object; });
}

}  // namespace game
