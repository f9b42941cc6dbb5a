// The title menu's landscape: clouds and hills that drift past a still sky, without end.
#pragma once

#include <vector>

#include "game/utility/factory.hpp"

namespace game {

class ScrollingBackground {
public:
    explicit ScrollingBackground(Factory& factory) : factory_(factory) {}

    void initialize(Group& view);
    /// Moves on by one tick.
    void update();
    /// Stops it. The pictures go with the view, which may still have to slide out.
    void destroy() { bands_.clear(); }

private:
    /// Two copies of a picture side by side.
    struct Band {
        Handle<Group> group;
        /// In content units for each tick.
        double speed = 0;
    };

    Factory& factory_;
    std::vector<Band> bands_;
};

}  // namespace game
