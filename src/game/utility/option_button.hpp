// One tappable choice of a list. Whoever hears its `dispatch` event reads the choice from here.
#pragma once

#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "game/data/vocabulary.hpp"

namespace game {

class OptionButton : public Group {
public:
    /// The event that a tap sends.
    std::string dispatch;
    /// On a category: the number of the list that it opens.
    std::optional<int> ref;
    /// Sent with every tap.
    std::optional<int> price;
};

}  // namespace game
