/*
 * Holds all the frames as children and animates by making one visible at a time. play() starts a
 * repeating task that calls showNextFrame() and then waits; that method advances the frame and
 * loop counters, and ends the task through stop() when a counted animation is done.
 */
#include "game/utility/animation.hpp"

#include <fmt/core.h>

#include "game/data/events.hpp"
#include "game/utility/factory.hpp"

namespace game {

FrameAnimation::FrameAnimation(Factory& factory, const LayoutRecord& record)
    : stage_(factory.stage),
      timeline_(stage_.scheduler),
      numFrames_(record.frames),
      totalDelay_(record.delay),
      loopCount_(record.loop_count) {
    name = record.name;
    showsChildrenInTurn = true;
    // Files are numbered from 1, as the frames are: a filename "Coin" with 8 frames loads
    // Coin1.png to Coin8.png.
    for (int i = 1; i <= numFrames_; ++i) {
        const auto frame = factory.newImage(*this, record.filename + std::to_string(i) + ".png",
                                            {record.width, record.height});
        frame->isVisible = false;
        if (name == "dirt_animation") frame->tint = Color::hex(0xffff00);
    }
    moveTo(factory.screen.at(record.xPos, record.yPos));
    Log& log = stage_.device.log;
    log.trace(fmt::format("content {} x {}", factory.screen.W, factory.screen.H));
    log.trace(fmt::format("{} at {}, {}", name, x, y));
    log.trace("END POSITION");
}

void FrameAnimation::play() {
    if (active() || isRemoved()) return;
    // The record's delay covers one whole pass, so each frame gets its share: 300 ms over 8 frames
    // is about 37 ms each.
    handle_ = timeline_.play(Sequence()
                                 .then([this] { showNextFrame(); })
                                 .wait(totalDelay_ / numFrames_)
                                 .repeat()
                                 .tiedTo(handle()));
}

void FrameAnimation::stop() {
    handle_.cancel();
    currentFrame_ = 0;
    currentLoop_ = 1;
    // Frames count from 1, so 0 matches none and hides them all.
    setCurrentFrame(0);
}

void FrameAnimation::setCurrentFrame(int frame) {
    int number = 0;
    for (const auto& picture : children()) picture->isVisible = ++number == frame;
}

// With 3 frames and a loop count of 2, the steps show 1, 2, 3, 1, 2, 3, and the seventh stops and
// sends the event, so the last frame gets its full time. The loop counter starts at 1 and only
// rises, so a loop count of 0 is never met and the animation runs until stopped.
void FrameAnimation::showNextFrame() {
    if (currentFrame_ == numFrames_) {
        if (currentLoop_ == loopCount_) {
            // Stopping comes before sending, so listeners find the animation already rewound.
            stop();
            const std::string event = "end_" + (name.empty() ? "animation" : name);
            stage_.events.send(Event<AnimationEnd>{event}, {handle()});
            return;
        }
        ++currentLoop_;
        currentFrame_ = 0;
    }
    setCurrentFrame(++currentFrame_);
}

LayoutRecord coinAnimation(double size, double xPos, double yPos) {
    return {.name = "coin",
            .type = "animation",
            .filename = "assets/images/buttons_other/Coin",
            .xPos = xPos,
            .yPos = yPos,
            .width = size,
            .height = size,
            .frames = 8,
            .delay = 300ms};
}

}  // namespace game
