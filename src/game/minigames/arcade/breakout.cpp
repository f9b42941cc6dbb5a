/*
 * Flies the ball by adding velocity_ to its place each tick. moveBall() handles the screen's edges
 * itself, while hits on blocks and the paddle come back from the collision pass as events that
 * flip or bend velocity_. A tick therefore moves first, tests second, and checks last whether any
 * block is left.
 */
#include "game/minigames/arcade/breakout.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/data/game_titles.hpp"

namespace game {
namespace {

constexpr int kBlockSets = 3;
constexpr Size kBallSize{59, 59};
constexpr Vec2 kLaunchVelocity{0, -10};
// Of a ball that leaves the paddle at a slant.
constexpr double kSlowestAcross = 8;
constexpr double kFastestAcross = 16;

}  // namespace

Breakout::Breakout(App& app)
    : ArcadeGame(app, {.title = titles::kBreakout,
                       .tag = "brekout",
                       .folder = "minigames/breakout/",
                       .playerSpeed = 10,
                       .playerMargin = 0.5}) {}

void Breakout::buildField(const Layout& background) {
    layBlocks();
    ball_ = factory().newImage(*layer(Layer::game),
                               "assets/images/Mall/Arcade/breakout/breakoutball.png", kBallSize);
    ball_->name = "ball";
    const double halfHeight = ball_->contentBounds().height() / 2;
    // The ball rests on the paddle: its centre lies half its height above the paddle's top edge.
    ball_->moveTo({player()->x, player()->contentBounds().yMin - halfHeight});

    listen(background["background"], events::touch, &Breakout::launch);
    listen(events::invertBallX, [this] { velocity_.x = -velocity_.x; });
    listen(events::invertBallY, [this] { velocity_.y = -velocity_.y; });
    listen(events::setBallXInfluence, &Breakout::deflect);
}

// Unlike a layout, a set gives its sizes and places in content units.
void Breakout::layBlocks() {
    // The sets are numbered from 1 without gaps, so a new one needs the next number and a higher
    // kBlockSets.
    const std::string set = std::to_string(random().between(1, kBlockSets));
    for (const LayoutRecord& record : assets().getData("minigames/breakout/set" + set)) {
        const auto image =
            factory().newUnscaledImage(*layer(Layer::game), record.filename,
                                       {record.width, record.height}, {record.xPos, record.yPos});
        image->name = "block";
        image->setScale({record.xScale, record.yScale});
        blocks_.push_back({image, record.score});
    }
}

void Breakout::launch() {
    // Only the first touch launches; later ones leave the flight as it is.
    if (!std::exchange(isLaunched_, true)) velocity_ = kLaunchVelocity;
}

void Breakout::tick() {
    stepPlayer();
    if (!isLaunched_) ball_->x = player()->x;
    if (isRunning()) moveBall();
    // The ball may just have been lost.
    if (!isRunning()) return;
    collision().updateBreakoutCollision(player(), blocks_, ball_);
    if (blocks_.empty()) end(Outcome::won);
}

void Breakout::moveBall() {
    ball_->moveBy(velocity_);
    const Box box = ball_->contentBounds();
    if (box.xMin < 0 || box.xMax > screen().W) {
        // Put back inside before it turns, or it could still be outside at the next tick and turn
        // again. A ball 60 wide at x = 25 reaches 5 past the left side and is set to 30.
        ball_->x = std::clamp(ball_->x, box.width() / 2, screen().W - box.width() / 2);
        velocity_.x = -velocity_.x;
    }
    if (box.yMin < 0) {
        ball_->y = box.height() / 2;
        send(sounds::ball_bounce_sound);
        velocity_.y = -velocity_.y;
    } else if (box.yMax > screen().H) {
        end(Outcome::lost);
    }
}

void Breakout::deflect(const BallInfluence& influence) {
    // The new sideways speed is a share of the whole speed, and the vertical part stays. At (0,
    // -10), an influence of 0.9 gives 9, which is kept, while -0.5 gives -5, which becomes -8
    // below.
    velocity_.x = influence.value * velocity_.length();
    const double across = std::abs(velocity_.x);
    // Zero is let through so that the ball can go straight up; the clamp would force it to a
    // slant.
    if (across == 0 || (kSlowestAcross <= across && across <= kFastestAcross)) return;
    velocity_.x = std::copysign(std::clamp(across, kSlowestAcross, kFastestAcross), velocity_.x);
    send(sounds::ball_bounce_sound);
}

}  // namespace game
