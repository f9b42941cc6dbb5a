// A panel that waits below the screen and slides up when it is opened. It always slides to one of
// its two places, so no order of requests can leave it anywhere else.
#pragma once

#include "engine/display/group.hpp"
#include "engine/motion/timeline.hpp"
#include "game/data/vocabulary.hpp"

namespace game {

class SlidingPanel : public Group {
public:
    struct Track {
        double x = 0;
        double closedY = 0;
        double openY = 0;
        Duration time = 400ms;
    };

    SlidingPanel(Stage& stage, const Track& track);

    /// Each of these takes over from a slide that is under way, whose callback is then dropped.
    void open(Callback onOpen = {});
    /// The panel takes no input from this moment on.
    void close(Callback onClosed = {});

    /// Open, or on its way up.
    bool isOpen() const { return takesInput; }
    bool isMoving() const { return static_cast<bool>(slide_); }

    /// For a panel that rests as far below the screen as its content asks.
    void restBelow(double screenBottom);

private:
    void slideTo(double goalY, Callback onArrival);

    Track track_;
    Timeline timeline_;
    Task slide_;
};

}  // namespace game
