#include "game/minigames/flyer_bird.hpp"

namespace game {

FlyerBird::FlyerBird(App& app, const std::string& layout, Vec2 place) : stage_(app.stage) {
    name = "player";
    const Layout parts = app.assetManager.getAssets(layout, *this);
    frames_ = {parts["player_flap1"], parts["player_flap2"], parts["player_flap3"]};
    showFrame(1);
    moveTo(place);
}

void FlyerBird::addBody() {
    // A sensor, so that nothing which the rooms have left in the world can push it.
    stage_.physics.addBody(handle(), {.density = 0.5, .bounce = 0, .isSensor = true});
}

void FlyerBird::showFrame(int number) {
    for (const auto& frame : frames_) frame->isVisible = --number == 0;
}

void FlyerBird::setTilt(double degrees) {
    for (const auto& frame : frames_) frame->rotation = degrees;
}

}  // namespace game
