// Shows a numbered series of pictures one after another. Removing it stops it.
#pragma once

#include <string>

#include "engine/display/group.hpp"
#include "engine/motion/timeline.hpp"
#include "game/utility/layout_record.hpp"

namespace game {

class Factory;

class FrameAnimation : public Group {
public:
    /// Nothing shows until it is played.
    FrameAnimation(Factory& factory, const LayoutRecord& record);

    /// Does nothing while it is playing. A counted animation sends "end_" and its name when done.
    void play();
    /// Hides every frame and rewinds.
    void stop();
    /// Shows one frame, counted from 1, without moving the play position.
    void setCurrentFrame(int frame);
    bool active() const { return static_cast<bool>(handle_); }

private:
    void showNextFrame();

    Stage& stage_;
    Timeline timeline_;
    Task handle_;
    int numFrames_;
    Duration totalDelay_;
    int loopCount_;
    int currentFrame_ = 0;
    int currentLoop_ = 1;
};

/// The spinning coin, at a size in reference pixels and a place in fractions of the screen.
LayoutRecord coinAnimation(double size, double xPos = 0, double yPos = 0);

}  // namespace game
