// The events that pass between a minigame and its parts. Those of the buttons that every minigame
// has are in events.hpp.
#pragma once

#include <string>

#include "game/data/events.hpp"

namespace game {

struct Points {
    int amount = 0;
};

struct GameEnd {
    /// Only the flyers tell one end from another.
    std::string reason;
};

struct GapCentre {
    double x = 0;
    double y = 0;
};

struct TargetHit {
    Handle<Object> target;
    int score = 0;
    /// Seconds for the clock.
    int amount = 0;
};

struct BallInfluence {
    /// From -0.25 at the paddle's left end to 0.25 at its right.
    double value = 0;
};

namespace events {

inline constexpr Event<Points> addToScore{"addToScore"};
inline constexpr Event<GameEnd> end_game{"end_game"};

// The top bar
inline constexpr Event<ButtonPress> back_topbar_hit{"back_topbar_hit"};
inline constexpr Event<ButtonPress> close_topbar_hit{"close_topbar_hit"};

// The arcade
inline constexpr Event<ButtonPress> shoot_hit{"shoot_hit"};
inline constexpr Event<> invertBallX{"invertBallX"};
inline constexpr Event<> invertBallY{"invertBallY"};
inline constexpr Event<BallInfluence> setBallXInfluence{"setBallXInfluence"};

// The flyers
inline constexpr Event<GameEnd> end_flyer_game{"end_flyer_game"};
inline constexpr Event<GapCentre> obstacle_created{"obstacle_created"};
inline constexpr Event<> arm_missile{"arm_missile"};

// Whack-a-Bird
inline constexpr Event<TargetHit> mole_hit{"mole_hit"};
inline constexpr Event<TargetHit> bonus_time_hit{"bonus_time_hit"};
inline constexpr Event<TargetHit> bad_mole_hit{"bad_mole_hit"};

}  // namespace events
}  // namespace game
