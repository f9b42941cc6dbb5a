/*
 * Keeps an endless row of pipe pairs by dropping the leftmost and adding one beyond the last. Each
 * pair is a group, so moving its x carries pipes, hitboxes and score box together. The row is
 * ordered by x, and the searches for a pair off the screen or ahead of the bird rely on that to
 * find the nearest one.
 */
#include "game/minigames/flappyflyer/obstacles.hpp"

#include <algorithm>

#include "game/data/minigame_events.hpp"

namespace game {
namespace {

constexpr int kPairCount = 12;
constexpr Size kPipeSize{157, 801};
/// A fraction of the screen.
constexpr double kGapHeight = 0.4;

}  // namespace

PipePair::PipePair(Factory& factory, Vec2 gapCentre) : gapY(gapCentre.y) {
    const Screen& screen = factory.screen;
    // Half the gap plus half a pipe, so that a pipe's end meets the gap's edge. With a height of
    // 1000 and a scale of 1 it is (400 + 801) / 2 = 600.5, and the top pipe ends 200 above the
    // centre.
    const double reach = (kGapHeight * screen.H + kPipeSize.height * screen.sy) / 2;
    const auto newPipe = [&](const char* side, double centreY) {
        const auto pipe = factory.newImage(*this, "assets/images/Flappy Flyer/Pipe-02.png",
                                           kPipeSize, {0, centreY});
        pipe->name = side;
        return pipe;
    };
    const Size hitboxSize{60, 0.66 * screen.H};

    x = gapCentre.x;
    top = newPipe("top", gapY - reach);
    // Mirrors the picture and keeps the size of its scale.
    top->yScale *= -1;
    topHitbox = factory.newUnseenRect(*this, hitboxSize, top->position());
    scoreHitbox = factory.newUnseenRect(*this, {30, kGapHeight * screen.H}, {0, gapY});
    scoreHitbox->name = "scorebox";
    bottom = newPipe("bottom", gapY + reach);
    bottomHitbox = factory.newUnseenRect(*this, hitboxSize, bottom->position());
}

FlappyObstacles::FlappyObstacles(App& app) : app_(app) {
    for (int i = 0; i < kPairCount; ++i) addPair();
}

void FlappyObstacles::update() {
    for (const auto& pair : pairs_) pair->x -= kFlappyScrollSpeed;
    // One pair per tick is enough, since pairs stand at least 0.4 of a screen apart and move 4
    // units.
    if (pairs_.front()->x >= -app_.screen.W) return;
    pairs_.front().remove();
    pairs_.pop_front();
    addPair();
}

void FlappyObstacles::addPair() {
    const Screen& screen = app_.screen;
    Random& random = app_.device.random;
    Vec2 gap{1.5 * screen.W, 0};
    if (!pairs_.empty()) {
        const double last = pairs_.back()->x;
        // Measured from the last pair, so this needs the row in order: on a width of 1000 the
        // first pair stands at 1500 and the second between 1900 and 2100.
        gap.x = random.within(last + 0.4 * screen.W, last + 0.6 * screen.W);
    }
    // The gap reaches 0.2 of the height to either side, so its edges stay between 0.15 and 0.9 of
    // the screen.
    gap.y = random.within(0.35 * screen.H, 0.7 * screen.H);
    pairs_.push_back(add<PipePair>(app_.factory, gap));
    app_.stage.events.send(events::obstacle_created, {gap.x, gap.y});
}

Handle<PipePair> FlappyObstacles::getOffScreenObstacle() const {
    // The row is several screens long, so there always is one.
    return *std::find_if(pairs_.begin(), pairs_.end(),
                         [&](const auto& pair) { return pair->x > app_.screen.W; });
}

Handle<Object> FlappyObstacles::getPipeToDestroy() {
    for (const auto& pair : pairs_) {
        if (pair->x <= 0.6 * app_.screen.W) continue;
        const bool isTop = app_.device.random.between(1, 2) == 1;
        (isTop ? pair->topHitbox : pair->bottomHitbox).remove();
        // The hitbox is already gone here, though the pipe stays in view until the missile lands.
        // If an earlier missile took this pipe, the search goes on to the next pair.
        if (const auto pipe = isTop ? pair->top : pair->bottom) return pipe;
    }
    return {};
}

}  // namespace game
