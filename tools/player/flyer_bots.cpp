// The players of the two flying games. At every frame they think a second ahead, and look for a way
// past the obstacles that are on the screen with a finger no quicker than a person's.

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "player/pet_game_bots.hpp"

namespace player {
namespace {

constexpr double kFramesPerSecond = 30;
constexpr int kFramesAhead = 36;

/// The bird as the player imagines it, in content units.
struct Flight {
    double y = 0;
    double speed = 0;
    bool isHeld = false;
    /// Frames until the finger can act again.
    int rest = 0;
};

/// What a player has learnt about one of the games.
struct Feel {
    std::vector<std::string_view> obstacles;
    /// The part of an obstacle that hurts.
    Size core;
    Size bird;
    double scrollSpeed;
    double groundY;
    /// Below this the player climbs, to be ready for whatever comes into view.
    double cruisingY;
    /// Whether the finger acts by pressing or lifting, rather than by tapping.
    bool isHolding;
};

Flight afterFrame(const Feel& feel, Flight flight, bool acts) {
    flight.rest = std::max(flight.rest - 1, 0);
    if (feel.isHolding) {
        if (acts) flight = {flight.y, flight.isHeld ? 150 : flight.speed, !flight.isHeld, 2};
        flight.y += flight.speed / kFramesPerSecond;
        if (flight.isHeld) flight.speed = std::clamp(flight.speed, -200.0, 0.0) - 82;
    } else {
        if (acts) flight = {.y = flight.y, .speed = -500, .rest = 4};
        flight.y += (flight.speed + 37.5) / kFramesPerSecond;
        flight.speed += 50;
    }
    return flight;
}

/// One look at the screen, and the search for a way through what it shows.
class Outlook {
public:
    Outlook(Player& player, const Feel& feel) : feel_(feel), birdX_(player.get("player")->x) {
        for (const std::string_view name : feel.obstacles) {
            for (const auto& obstacle : player.findAll(name)) {
                const Box box = obstacle->contentBounds();
                if (box.xMin > player.screen().W) continue;
                walls_.push_back(Box::around(box.centre(), feel.core));
            }
        }
    }

    /// Keeps as far from the walls as there is room for.
    bool shouldAct(const Flight& flight) {
        for (const double margin : {16, 8, 3, 1}) {
            margin_ = margin;
            deadEnds_.clear();
            if (const auto acts = firstMove(flight, 0)) return *acts;
        }
        return false;
    }

private:
    /// Whether to act in this frame, or nothing when every way from here crashes.
    std::optional<bool> firstMove(const Flight& flight, int frame) {
        if (frame == kFramesAhead) return false;
        const std::tuple key{frame, std::lround(flight.y), flight.speed, flight.isHeld,
                             flight.rest};
        if (!deadEnds_.insert(key).second) return {};
        const bool wantsTo = (flight.y > feel_.cruisingY) != flight.isHeld;
        for (const bool acts : {wantsTo, !wantsTo}) {
            if (acts && flight.rest > 0) continue;
            const Flight next = afterFrame(feel_, flight, acts);
            if (isClear(next.y, frame) && firstMove(next, frame + 1)) return acts;
        }
        return {};
    }

    bool isClear(double y, int frame) const {
        const Box bird =
            Box::around({birdX_ + (frame + 0.5) * feel_.scrollSpeed, y},
                        {feel_.bird.width + feel_.scrollSpeed, feel_.bird.height + 2 * margin_});
        return bird.yMin > 0 && bird.yMax < feel_.groundY &&
               std::ranges::none_of(walls_, [&](const Box& wall) { return wall.touches(bird); });
    }

    const Feel& feel_;
    const double birdX_;
    std::vector<Box> walls_;
    double margin_ = 0;
    std::set<std::tuple<int, long, double, bool, int>> deadEnds_;
};

void waitForFrame(Player& player) {
    const int frames = player.heard("enterFrame");
    player.waitUntil([&] { return player.heard("enterFrame") > frames; });
}

void act(Player& player, const Feel& feel, const Flight& flight) {
    if (!flight.isHeld) player.pressAt(player.screen().at(0.5, 0.7));
    if (flight.isHeld || !feel.isHolding) player.release();
}

int fly(Player& player, const Feel& feel, int goal) {
    const auto bird = player.get("player");
    // A pair of pipes counts once, and also when a missile has taken one of them.
    std::vector<Handle<Object>> passed;
    Flight flight;
    waitForFrame(player);
    for (bool acts = true; std::ssize(passed) < goal && !isPetGameOver(player);) {
        if (acts) act(player, feel, flight);
        waitForFrame(player);
        flight = afterFrame(feel, flight, acts);
        flight.y = bird->y;
        acts = Outlook(player, feel).shouldAct(flight);

        for (const std::string_view name : feel.obstacles) {
            for (const auto& picture : player.findAll(name)) {
                const Handle<Object> obstacle = feel.isHolding ? picture : picture->parent();
                const bool isBehind = picture->contentBounds().xMax < bird->contentBounds().xMin;
                if (isBehind && !std::ranges::count(passed, obstacle)) passed.push_back(obstacle);
            }
        }
    }
    if (flight.isHeld) player.release();
    return static_cast<int>(passed.size());
}

}  // namespace

int flyPastPoles(Player& player, int poles) {
    const Box bird = player.get("player")->contentBounds();
    const double H = player.screen().H;
    return fly(player,
               {.obstacles = {"pole"},
                .core = {20, 0.52 * H},
                .bird = {bird.width() + 2, bird.height()},
                .scrollSpeed = 6,
                .groundY = 0.845 * H,
                .cruisingY = 0.47 * H,
                .isHolding = true},
               poles);
}

int flyThroughGaps(Player& player, int gaps) {
    const double H = player.screen().H;
    return fly(player,
               {.obstacles = {"top", "bottom"},
                .core = {60, 0.66 * H},
                .bird = {50, 50},
                .scrollSpeed = 4,
                .groundY = 0.9 * H,
                .cruisingY = 0.525 * H + 30,
                .isHolding = false},
               gaps);
}

}  // namespace player
