/*
 * Turns the drag events of the tools into washing and drying: each collision check scrubs, dries
 * or stops the bubbles, and a dropped tool ends the effect. The shower has the room's controls
 * hidden and shown through events, which the room hears only while its listeners stand.
 */
#include "game/scenes/scene_bathroom.hpp"

#include "game/utility/collision.hpp"

namespace game {
namespace {

constexpr const char* kTools = "scenes/bathroom/bottom_HUD";

}  // namespace

SceneBathroom::SceneBathroom(App& app, Handle<Group> view)
    : DecoratedRoom(app, view, rooms::kBathroom, "scenes/bathroom/bathroom"),
      viewTools_(interface().add()),
      scrubZone_(
          factory().newUnseenRect(*view, screen().part(0.24, 0.22), screen().at(0.5, 0.675))),
      shower_(app),
      bubbles_(app) {
    assets().getAssets(kTools, *viewTools_);
    raiseWithRoom(layout()["button_shower"]);
    send(events::toFrontHUD);
}

void SceneBathroom::enter() {
    DecoratedRoom::enter();
    // The copies made below take over, and both sets would show without this.
    viewTools_->isVisible = false;
    stageTitle_ = newTitle(stage().root());
    stageTools_ = stage().root().add();
    assets().getAssets(kTools, *stageTools_);
    // The title and tools were just added to the stage, so the HUD has to be raised above them
    // again.
    send(events::toFrontHUD);

    listen(events::check_collision, &SceneBathroom::useTool);
    listen(events::stop_drag, &SceneBathroom::dropTool);
    listen(events::shower_hit, [this] { shower_.toggle(); });
    listen(events::hideBathroomUI, [this] { showControls(false); });
    listen(events::showBathroomUI, [this] { showControls(true); });
}

void SceneBathroom::exit() {
    // First, while the room still hears the shower give its controls back.
    shower_.destroy();
    DecoratedRoom::exit();
    viewTools_->isVisible = true;
}

void SceneBathroom::useTool(const Drag& drag) {
    const bool isOnPet = isColliding(drag.target, scrubZone_);
    // A sponge that leaves the zone stops the bubbles at the next check, while a dryer outside it
    // does nothing.
    if (drag.target->name == "button_sponge") return isOnPet ? scrub(drag) : bubbles_.stopEffect();
    if (drag.target->name == "button_dryer" && isOnPet) {
        send(events::dry_pet);
        send(sounds::dryer_on_sound);
    }
}

void SceneBathroom::scrub(const Drag& drag) {
    send(sounds::sponge_scrub_sound);
    bubbles_.setPosition(drag.event->position);
    bubbles_.startEffect();
    stageTools_->toFront();
    // Last, so that the dragged sponge lies above the other things raised here.
    drag.target->toFront();
    send(events::scrub_pet);
    send(events::doEnjoyBehavior);
}

void SceneBathroom::dropTool() {
    send(sounds::sponge_drop_sound);
    bubbles_.stopEffect();
    // Scrubbing may have raised the tools above the HUD.
    send(events::toFrontHUD);
}

void SceneBathroom::showControls(bool areShown) {
    showArrows(areShown);
    send(areShown ? events::showDeco : events::hideDeco);
}

}  // namespace game
