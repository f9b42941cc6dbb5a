// A gauge: a picture over a coloured fill, both cut to the shape of a mask.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "game/utility/layout_record.hpp"

namespace game {

class Factory;

class Meter : public Group {
public:
    Meter(Factory& factory, const LayoutRecord& record);

    /// Stands on its bottom edge, so its vertical scale raises and lowers the level.
    Handle<Rect> fill;
};

}  // namespace game
