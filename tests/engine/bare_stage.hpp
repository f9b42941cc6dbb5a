// A stage with no game on it.
#pragma once

#include <gtest/gtest.h>

#include "engine/stage.hpp"
#include "player/headless_device.hpp"
#include "player/temp_folder.hpp"

namespace engine {

class BareStage : public testing::Test {
protected:
    // Advances in steps of at most 10 ms, so 25 ms become 10, 10 and 5, and what depends on
    // earlier steps can follow in order.
    void wait(Duration time) {
        for (; time > Duration::zero(); time -= 10ms) stage.advance(std::min<Duration>(time, 10ms));
    }

    void tap(Vec2 point) {
        stage.touch(TouchPhase::began, point);
        stage.touch(TouchPhase::ended, point);
    }

    Handle<Rect> square(Group& parent, Vec2 centre, double side = 40) {
        const auto rect = parent.add<Rect>(Size{side, side});
        rect->moveTo(centre);
        return rect;
    }

    // The order matters: the device works in the folder, the stage uses the device, and the
    // timeline and root belong to the stage.
    player::TempFolder folder;
    player::HeadlessDevice machine{folder.path(), {}};
    Stage stage{machine.device, {320, 512}};
    Timeline timeline{stage.scheduler};
    Group& root = stage.root();
};

}  // namespace engine
