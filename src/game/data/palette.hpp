// The house colours, for what is drawn by code. The drawings under art/ use the same values.
#pragma once

#include "game/data/vocabulary.hpp"

namespace game::palette {

inline constexpr Color kInk = Color::hex(0x3a2647);
inline constexpr Color kPaper = Color::hex(0xfffaf0);
inline constexpr Color kGreen = Color::hex(0x7fd66b);
inline constexpr Color kOrange = Color::hex(0xffb23e);
inline constexpr Color kYellow = Color::hex(0xffd84f);
inline constexpr Color kDeepBlue = Color::hex(0x3a8fdc);
inline constexpr Color kDeepPurple = Color::hex(0x8763d8);
inline constexpr Color kDeepRed = Color::hex(0xe24a52);

}  // namespace game::palette
