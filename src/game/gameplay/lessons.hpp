// The pages that teach the game. The tutorial and the help both show them, one at a time.
#pragma once

#include "game/utility/asset_manager.hpp"

namespace game {

inline constexpr int kLessonCount = 8;

/// Shows one of the layout's pictures `frame1` to `frame8`, and hides the others.
inline void showLesson(const Layout& layout, int page) {
    for (int number = 1; number <= kLessonCount; ++number) {
        layout["frame" + std::to_string(number)]->isVisible = number == page;
    }
}

}  // namespace game
