/*
 * Plays three arcade games through the same buttons that a person would use, and opens them and
 * reads their digits. Each player hands a decision to playEachTick(), which runs it once a tick on
 * a fresh look at the screen until the game is over or the limit is reached. Decisions act through
 * one Thumb, which remembers the button it holds, so steering and firing never overlap.
 */
#include "player/arcade_bots.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

namespace player {
namespace {

constexpr Duration kTick = 2 * Stage::kStep;

/// The one finger, which either holds a steering button or taps fire.
class Thumb {
public:
    explicit Thumb(Player& player) : player_(player) {}

    /// Returns whether the ship or paddle is already within `slack` of `x`.
    bool steerTo(double x, double slack) {
        const double way = x - player_.get("player")->x;
        const bool isThere = std::abs(way) <= slack;
        hold(isThere ? "" : way < 0 ? "button_left" : "button_right");
        return isThere;
    }

    void fire() {
        // The one finger must leave the steering button before it can tap. As nothing is held
        // afterwards, the next steerTo() presses again if there is still some way to go.
        lift();
        player_.tap("button_fire");
    }

    void lift() { hold(""); }

private:
    void hold(std::string_view button) {
        // Asking for the same button again keeps it down without a break, so steerTo() can be
        // called every tick. An empty name means no button.
        if (button == held_) return;
        if (!held_.empty()) player_.release();
        held_ = button;
        if (!held_.empty()) player_.press(held_);
    }

    Player& player_;
    std::string_view held_;
};

void playEachTick(Player& player, Duration limit, const std::function<void(Thumb&)>& act) {
    Thumb thumb(player);
    for (Duration played{}; played < limit && !isArcadeGameOver(player); played += kTick) {
        act(thumb);
        player.wait(kTick);
    }
    thumb.lift();
}

std::vector<Box> boxesOf(Player& player, std::string_view name) {
    std::vector<Box> boxes;
    for (const auto& object : player.findAll(name)) boxes.push_back(object->contentBounds());
    return boxes;
}

/// Where the paddle must be to meet a falling ball. The ball leaves on the side that it hits, so
/// `onwards` is 1 to let it keep its direction and -1 to turn it back.
double meet(const Box& ball, Vec2 velocity, const Box& paddle, double screenWidth, int onwards) {
    // The velocity is per tick, and its y must be above 0 or the loop would not end. Each pass
    // moves the ball one tick and mirrors it at the side walls: with a width of 320, a radius of 8
    // and a speed of 10, a ball at 305 stops at 312, then turns back to 302.
    const double radius = ball.width() / 2;
    double x = ball.centre().x;
    for (double bottom = ball.yMax; bottom < paddle.yMin; bottom += velocity.y) {
        const double free = x + velocity.x;
        x = std::clamp(free, radius, screenWidth - radius);
        if (x != free) velocity.x = -velocity.x;
    }
    // For a ball moving right and `onwards` 1, a paddle 60 wide is centred 12 to the left of the
    // landing point, so the ball hits its right side and goes on to the right.
    return x - onwards * std::copysign(paddle.width() / 5, velocity.x);
}

/// The alien that is most worth going for: a low one nearby.
Box chooseAlien(const std::vector<Box>& aliens, double shipX) {
    // The smallest score wins, and height counts double. An alien 40 away with its bottom at 200
    // scores -360 and beats one 10 away at 180, which scores -350.
    return std::ranges::min(aliens, {}, [&](const Box& alien) {
        return std::abs(alien.centre().x - shipX) - 2 * alien.yMax;
    });
}

/// The nearest place to `wanted` that the ship can reach without meeting a beam.
double clearOfBeams(Player& player, double wanted) {
    const Box ship = player.get("player")->contentBounds();
    const double x = ship.centre().x;
    const double berth = ship.width() / 2 + 10;
    double leftmost = ship.width();
    double rightmost = player.screen().W - ship.width();
    for (const Box& beam : boxesOf(player, "beam")) {
        // Beams that are already below the ship, or still more than 130 above it, do not limit it.
        if (beam.yMin > ship.yMax || beam.yMax < ship.yMin - 130) continue;
        const double left = beam.centre().x - berth;
        const double right = beam.centre().x + berth;
        // A beam is passed on the ship's side of it, unless there is no room there. With a ship 40
        // wide at 180 and a beam at 200, the berth is 30, so the right limit drops to 170 and the
        // ship steps left.
        if (right > rightmost || (x < beam.centre().x && left >= leftmost)) {
            rightmost = std::min(rightmost, left);
        } else {
            leftmost = std::max(leftmost, right);
        }
    }
    // The right limit is applied last, so it wins if beams on both sides have made the limits
    // cross.
    return std::min(std::max(wanted, leftmost), rightmost);
}

}  // namespace

void openArcadeGame(Player& player, std::string_view button) {
    player.walkTo(rooms::kMall);
    player.tapAndWait("button_shop");
    player.tap("button_arcade");
    player.tapAndWait(button);
}

void pressArcadePlay(Player& player) {
    player.tap("button_play");
    player.waitUntil([&] { return !player.find("button_play"); });
}

bool isArcadeGameOver(Player& player) {
    return static_cast<bool>(player.find("end_game"));
}

int readArcadeDigits(Player& player, std::string_view row) {
    std::string digits;
    for (const auto& digit : player.get(row).as<Group>()->children()) {
        // The row holds its last digit first, so each one goes in front of those before it:
        // pictures named 7 and then 4 read as 47.
        digits.insert(0, std::filesystem::path(digit.as<Image>()->filename).stem());
    }
    return std::stoi(digits);
}

void playAsteroids(Player& player, Duration limit) {
    playEachTick(player, limit, [&](Thumb& thumb) {
        const Box lowest = std::ranges::max(boxesOf(player, "enemy"), {}, &Box::yMax);
        // Stays as near the middle of the screen as the enemy allows, 8 inside its edges. On a
        // screen 320 wide, an enemy from 200 to 260 is shot from 208.
        const double x = std::clamp(player.screen().W / 2, lowest.xMin + 8, lowest.xMax - 8);
        if (thumb.steerTo(x, 4) && lowest.yMax > 0) thumb.fire();
    });
}

void playBreakout(Player& player, Duration limit) {
    const auto ball = player.get("ball");
    // The fixed seed makes the choices the same sequence in every run.
    SeededRandom whim(1);
    int onwards = 1;
    Vec2 before = ball->position();
    player.tapAt(player.screen().centre());
    playEachTick(player, limit, [&](Thumb& thumb) {
        // The distance covered since the last tick serves as the velocity. Here y grows downwards,
        // so a positive y means that the ball is falling.
        const Vec2 velocity = ball->position() - std::exchange(before, ball->position());
        const Box paddle = player.get("player")->contentBounds();
        if (velocity.y > 0) {
            thumb.steerTo(meet(ball->contentBounds(), velocity, paddle, player.screen().W, onwards),
                          6);
        } else {
            // Always playing alike would keep the ball on one closed path.
            onwards = whim.between(1, 3) == 1 ? -1 : 1;
            // `onwards` is drawn anew in each tick that the ball is not falling, and the last draw
            // stands for the whole fall, so the target does not jump about. One draw in three
            // turns the ball back.
            thumb.steerTo(ball->x, 6);
        }
    });
}

void playSpaceAliens(Player& player, Duration limit) {
    playEachTick(player, limit, [&](Thumb& thumb) {
        const double shipX = player.get("player")->x;
        const Box alien = chooseAlien(boxesOf(player, "alien"), shipX);
        // Dodging comes before aiming: the ship goes to the clear place nearest the alien's column
        // and fires from there, even if that is not right below the alien.
        if (thumb.steerTo(clearOfBeams(player, alien.centre().x), 2)) thumb.fire();
    });
}

}  // namespace player
