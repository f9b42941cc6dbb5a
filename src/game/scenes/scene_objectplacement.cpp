/*
 * Lays out a stage by hand and stores the result. Picking a picture in the palette puts a copy
 * into the placed group, and that group is all that a save reads. Each copy handles its own
 * touches and taps, while a listener for touches on the stage writes the list whenever one ends.
 * The release of a drag reaches that listener because drag() returns false for it.
 */
#include "game/scenes/scene_objectplacement.hpp"

#include <fmt/core.h>

#include "game/gameplay/object_palette.hpp"

namespace game {
namespace {

// Stage 10 gives picture 14, so the backdrop is BG14.jpg, and with the mode it gives the save name
// "stage10adventure".
constexpr int kStage = 10;
constexpr std::string_view kMode = "adventure";
/// The adventure's pictures are numbered from 5.
constexpr int kPictureNumber = kStage + 4;

}  // namespace

SceneObjectPlacement::SceneObjectPlacement(App& app, Handle<Group> view)
    : Module(app, "object_placement"), listeners_(app.stage.events) {
    send(events::hideHUD);
    send(events::hidePet);
    factory().newImage(*view, fmt::format("assets/images/levels/BG{}.jpg", kPictureNumber),
                       kReferenceCanvas, screen().centre());
    view->add<ObjectPalette>(app, [this](const Image& picture) { placeCopyOf(picture); })->name =
        "palette";
    placed_ = view->add();
    placed_->name = "placed";

    listeners_.add(events::touch, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended) save();
    });
    listeners_.attach();
}

void SceneObjectPlacement::exit() {
    listeners_.detach();
    send(events::showHUD);
    send(events::showPet);
}

void SceneObjectPlacement::placeCopyOf(const Image& picture) {
    const auto copy = stage().newImage(*placed_, picture.filename);
    copy->name = picture.name;
    copy->setScale({picture.xScale, picture.yScale});
    copy->moveTo(screen().centre());
    copy->onTouch([this, copy](const Touch& touch) { return drag(copy, touch); });
    copy->onTap([this, copy] {
        copy.remove();
        // A tap comes after the end of its touch, and so after that one's save.
        save();
        return true;
    });
}

// A copy at (100, 50) gripped at (110, 45) keeps a grip of (-10, 5), so a finger at (210, 145)
// puts it at (200, 150). Without the grip its centre would jump to the finger.
bool SceneObjectPlacement::drag(const Handle<Object>& copy, const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        dragged_ = copy;
        grip_ = copy->position() - touch.position;
        stage().setFocus(copy);
        send(events::began_drag, {copy});
        return true;
    }
    // Only a touch that began on this copy may move or release it. Between drags the handle is
    // empty, so stray moves end here.
    if (dragged_ != copy) return false;
    if (touch.phase == TouchPhase::moved) {
        copy->moveTo(touch.position + grip_);
        send(events::check_collision, {copy});
        return true;
    }
    send(events::stop_drag, {copy});
    stage().setFocus({});
    dragged_ = {};
    // The release goes on to the listener that saves.
    return false;
}

void SceneObjectPlacement::save() {
    std::vector<PlacedObject> list;
    // The list is built afresh from the children, so a removed copy drops out of the next save.
    // Places are stored as fractions of the screen: x 240 on a screen 320 wide becomes 0.75.
    for (const auto& copy : placed_->children()) {
        list.push_back({.name = copy->name,
                        .filename = copy.as<Image>()->filename,
                        .dispatch = copy->name,
                        .xPos = copy->x / screen().W,
                        .yPos = copy->y / screen().H});
    }
    saves().saveObjectPlacement(list, fmt::format("stage{}{}", kStage, kMode));
}

}  // namespace game
