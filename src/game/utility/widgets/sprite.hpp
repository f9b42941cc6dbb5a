// A picture cut from a sheet of frames, with named sequences to play.
#pragma once

#include <string_view>
#include <vector>

#include "engine/display/shapes.hpp"
#include "engine/motion/timeline.hpp"
#include "game/utility/layout_record.hpp"

namespace game {

class Factory;

class Sprite : public Image {
public:
    /// The first sequence is selected. The record's position is in content units.
    Sprite(Factory& factory, const LayoutRecord& record);

    /// Stops, and shows the sequence's first frame. An unknown name changes nothing.
    void setSequence(std::string_view sequenceName);
    void play();

private:
    void show(int frame);

    Timeline timeline_;
    std::vector<Box> frames_;
    std::vector<SheetSequence> sequences_;
    SheetSequence current_;
};

}  // namespace game
