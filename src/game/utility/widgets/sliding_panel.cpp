/*
 * Slides a panel between a closed and an open height, with slideTo() as the one path for both
 * directions.
 */
#include "game/utility/widgets/sliding_panel.hpp"

#include "engine/stage.hpp"

namespace game {

SlidingPanel::SlidingPanel(Stage& stage, const Track& track)
    : track_(track), timeline_(stage.scheduler) {
    moveTo({track.x, track.closedY});
    isVisible = takesInput = false;
    showsNext = true;
}

void SlidingPanel::open(Callback onOpen) {
    isVisible = takesInput = true;
    slideTo(track_.openY, std::move(onOpen));
}

void SlidingPanel::close(Callback onClosed) {
    takesInput = false;
    slideTo(track_.closedY, [this, onClosed = std::move(onClosed)] {
        isVisible = false;
        if (onClosed) onClosed();
    });
}

void SlidingPanel::restBelow(double screenBottom) {
    // With the screen's bottom at 480 and a height of 200, the panel rests at 580.
    y = track_.closedY = screenBottom + localBounds().height() / 2;
}

void SlidingPanel::slideTo(double goalY, Callback onArrival) {
    slide_.cancel();
    // `slide_` is emptied before the callback runs, so the callback sees isMoving() as false and
    // can start a new slide without having it wiped.
    slide_ = timeline_.play(Sequence()
                                .tween(handle(), {.y = goalY, .time = track_.time})
                                .then([this] { slide_ = {}; })
                                .then(std::move(onArrival)));
}

}  // namespace game
