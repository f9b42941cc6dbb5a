// The pet in side view, as both flying games show it: three wing frames that turn together.
#pragma once

#include <array>
#include <string>

#include "game/utility/app.hpp"

namespace game {

/// The body of what the bird can run into.
inline Body fixedSensor(std::optional<Size> shape = {}) {
    return {
        .type = Body::Type::fixed, .friction = 1, .bounce = 0, .isSensor = true, .shape = shape};
}

class FlyerBird : public Group {
public:
    /// Gives it a body, shaped by all that it holds.
    void addBody();

protected:
    FlyerBird(App& app, const std::string& layout, Vec2 place);

    /// Counted from 1.
    void showFrame(int number);
    /// Degrees, nose down.
    double tilt() const { return frames_.front()->rotation; }
    void setTilt(double degrees);
    /// Content units a second, downwards.
    double fallSpeed() { return stage_.physics.velocity(handle()).y; }
    void setFallSpeed(double speed) { stage_.physics.setVelocity(handle(), {0, speed}); }

    Stage& stage_;

private:
    std::array<Handle<Object>, 3> frames_;
};

}  // namespace game
