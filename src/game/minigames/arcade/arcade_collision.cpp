/*
 * Tests what touches what in three arcade games, with one update method for each. The caller's
 * lists are changed in place: spent shots, beams, enemies and blocks leave the stage and then
 * their list. Everything else, such as score, sounds, the ball's bounce and the end of the game,
 * is sent as an event for others to act on. Only the bursts are animated here, on a timeline of
 * their own.
 */
#include "game/minigames/arcade/arcade_collision.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/lookup.hpp"
#include "game/data/palette.hpp"
#include "game/data/sounds.hpp"
#include "game/utility/collision.hpp"

namespace game {
namespace {

constexpr int kBurstSquares = 10;
constexpr Size kBurstSquare{20, 20};
constexpr Duration kBurstTime = 300ms;
// Fractions of the screen's width.
constexpr double kBurstReach = 0.2;
constexpr double kBlockEnd = 0.015;
/// Of a hit on the very end of the paddle.
constexpr double kFullInfluence = 0.25;

}  // namespace

ArcadeCollision::ArcadeCollision(Stage& stage, Handle<Group> burstLayer)
    : stage_(stage), burstLayer_(std::move(burstLayer)), bursts_(stage.scheduler) {}

// The auto parameter lets one test serve both the enemies and the beams.
void ArcadeCollision::testShip(const Handle<Object>& player, const auto& dangers) {
    for (const auto& danger : dangers) {
        if (isColliding(player, danger)) stage_.events.send(events::end_game, {});
    }
}

void ArcadeCollision::updateAsteroidsCollision(const Handle<Object>& player, Enemies& enemies,
                                               Objects& shots) {
    testShip(player, enemies);
    testShots(enemies, shots);
}

void ArcadeCollision::updateInvadersCollision(const Handle<Object>& player, Enemies& aliens,
                                              Objects& shots, Objects& beams,
                                              const Objects& shields) {
    testShip(player, aliens);
    // Comes before the shields take out any beams, so a beam that touches ship and shield at once
    // still ends the game.
    testShip(player, beams);
    testShots(aliens, shots);
    for (const auto& beam : beams) {
        for (const auto& shield : shields) {
            if (isColliding(beam, shield)) beam.remove();
        }
    }
    forgetRemoved(beams);
}

void ArcadeCollision::updateBreakoutCollision(const Handle<Object>& paddle,
                                              std::vector<Block>& blocks,
                                              const Handle<Object>& ball) {
    testBlocks(blocks, ball);
    testPaddle(paddle, ball);
}

// What has been removed collides with nothing, so the lists can be tidied afterwards.
void ArcadeCollision::testShots(Enemies& enemies, Objects& shots) {
    for (const auto& enemy : engine::reversed(enemies)) {
        // An enemy with a hitbox is hit only there, and not on the rest of its picture.
        const Handle<Object> target = enemy->hitbox ? enemy->hitbox : enemy;
        for (const auto& shot : engine::reversed(shots)) {
            if (!isColliding(target, shot)) continue;
            // Gone at once, so one shot cannot hit two enemies. An enemy that survives can still
            // take further shots in the same call.
            shot.remove();
            hit(*enemy);
        }
    }
    forgetRemoved(enemies);
    forgetRemoved(shots);
}

void ArcadeCollision::hit(Enemy& enemy) {
    // With a health of 2, the first hit leaves 1 and blinks; the second leaves 0 and goes on to
    // the burst.
    if (--enemy.health > 0) {
        enemy.blink();
        return;
    }
    stage_.events.send(sounds::asteroids_explosion, {});
    // The centre is read while the enemy is still on the stage, so removal has to come last.
    burst(enemy.contentBounds().centre());
    stage_.events.send(events::addToScore, {enemy.score});
    enemy.remove();
}

void ArcadeCollision::burst(Vec2 centre) {
    const auto squares = burstLayer_->add();
    squares->moveTo(centre);
    for (int i = 0; i < kBurstSquares; ++i) {
        // The goals lie on a circle around the group's origin: on a stage 320 wide, each square
        // flies 64 units.
        const Vec2 goal =
            Vec2::polar(stage_.device.random.between(0, 360), kBurstReach * stage_.size().width);
        bursts_.to(squares->add<Rect>(kBurstSquare, RectLook{.fill = palette::kYellow}),
                   {.x = goal.x, .y = goal.y, .alpha = 0, .time = kBurstTime});
    }
    // The wait is as long as the flight, so the group takes all its squares away once they have
    // faded.
    bursts_.play(Sequence().wait(kBurstTime).remove(squares));
}

void ArcadeCollision::testBlocks(std::vector<Block>& blocks, const Handle<Object>& ball) {
    // Breaks at most one block a call, the last in the list that touches. Two neighbours hit
    // together would otherwise send the same invert event twice.
    const auto broken = std::find_if(blocks.rbegin(), blocks.rend(), [&](const Block& block) {
        return isColliding(block.image, ball);
    });
    if (broken == blocks.rend()) return;

    const Box block = broken->image->contentBounds();
    const double margin = kBlockEnd * stage_.size().width;
    const auto isOverBlock = [&](double x) {
        return block.xMin + margin < x && x < block.xMax - margin;
    };
    const Box box = ball->contentBounds();
    // A side of the ball well within the block's width means a hit from above or below. On a stage
    // 320 wide the margin is 4.8, so a block from 100 to 140 counts from 104.8 to 135.2: a ball
    // from 96 to 106 inverts Y, one from 92 to 102 inverts X.
    const bool isFaceHit = isOverBlock(box.xMin) || isOverBlock(box.xMax);
    stage_.events.send(isFaceHit ? events::invertBallY : events::invertBallX, {});
    stage_.events.send(sounds::block_broken_sound, {});
    broken->image.remove();
    stage_.events.send(events::addToScore, {broken->score});
    // base() points one past a reverse iterator's element, so stepping on first gives the broken
    // block itself. Erasing invalidates the iterator, hence the score is sent before.
    blocks.erase(std::next(broken).base());
}

void ArcadeCollision::testPaddle(const Handle<Object>& paddle, const Handle<Object>& ball) {
    if (!isColliding(paddle, ball)) return;
    // Runs from -1 at the left end to 1 at the right. On a paddle 80 wide, a ball 20 right of the
    // centre gives 0.5, and so an influence of 0.125.
    const double offCentre = (ball->x - paddle->x) / (paddle->contentBounds().width() / 2);
    if (std::abs(offCentre) <= 1) {
        stage_.events.send(events::setBallXInfluence, {offCentre * kFullInfluence});
    } else {
        // The ball's centre is beyond the paddle's end, so this counts as a hit on the side and
        // both directions are inverted.
        stage_.events.send(events::invertBallX, {});
    }
    stage_.events.send(events::invertBallY, {});
}

}  // namespace game
