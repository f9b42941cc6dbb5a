// The titles that name the minigames in scene changes and in the high-score table.
#pragma once

#include <array>
#include <string_view>

namespace game {

namespace titles {

inline constexpr std::string_view kMatchingGame = "Matching Game";
inline constexpr std::string_view kEndlessFlyer = "Endless Flyer";
inline constexpr std::string_view kFlappyFlyer = "Flappy Flyer";
inline constexpr std::string_view kWhackABird = "Whack-a-Bird";
inline constexpr std::string_view kMatchingBirds = "Matching Birds";
inline constexpr std::string_view kAsteroids = "Asteroids";
inline constexpr std::string_view kBreakout = "Breakout";
inline constexpr std::string_view kSpaceAliens = "Space Aliens";

}  // namespace titles

inline constexpr std::array kGameTitles{
    titles::kMatchingGame,  titles::kEndlessFlyer, titles::kFlappyFlyer, titles::kWhackABird,
    titles::kMatchingBirds, titles::kAsteroids,    titles::kBreakout,    titles::kSpaceAliens};

}  // namespace game
