#include "game/scenes/decorated_room.hpp"

namespace game {
namespace {

/// A fraction of the screen's height.
constexpr double kRaisedBy = 0.3;
constexpr Duration kLiftTime = 400ms;

}  // namespace

DecoratedRoom::DecoratedRoom(App& app, Handle<Group> view, const RoomInfo& info,
                             const std::string& layout)
    : Room(app, view, info),
      scenery_(view->add()),
      decor_(app, *scenery_, info),
      interface_(view->add()),
      lifted_{scenery_},
      lift_(stage().scheduler) {
    scenery_->name = "scenery";
    newTitle(*interface_);
    layout_ = assets().getAssets(layout, *interface_);
}

void DecoratedRoom::enter() {
    Room::enter();
    decor_.enter();
    listen(events::center_current_scene, &DecoratedRoom::raise);
    listen(events::reset_current_scene, &DecoratedRoom::lower);
    listen(events::hide_scene_arrows, [this] { showArrows(false); });
    listen(events::show_scene_arrows, [this] { showArrows(true); });
}

void DecoratedRoom::raise(const Move& move) {
    liftTo(kRaisedBy * screen().H, move);
}

void DecoratedRoom::lower(const Move& move) {
    decor_.forgetUndo();
    liftTo(0, move);
}

void DecoratedRoom::raiseWithRoom(const Handle<Object>& object) {
    lifted_.push_back(object);
}

void DecoratedRoom::showArrows(bool areShown) {
    wantsArrows_ = areShown;
    updateArrows();
}

void DecoratedRoom::updateArrows() {
    const bool areShown = wantsArrows_ && !isLifting_ && height_ == 0;
    layout_["button_left"]->isVisible = layout_["button_right"]->isVisible = areShown;
}

Handle<Image> DecoratedRoom::newTitle(Group& parent) {
    const auto title = factory().newImage(parent, std::string(info().titleImage), {300, 96},
                                          screen().at(0.5, info().titleY));
    title->name = "scene_text";
    return title;
}

void DecoratedRoom::liftTo(double height, const Move& move) {
    lift_.cancel();
    height_ = height;
    isLifting_ = !move.skipAnim;
    for (const auto& object : lifted_) {
        if (move.skipAnim) {
            object->y = object->originalY - height;
        } else {
            lift_.to(object, {.y = object->originalY - height, .time = kLiftTime});
        }
    }
    if (isLifting_) lift_.after(kLiftTime, [this] { settle(); });
    updateArrows();
}

void DecoratedRoom::settle() {
    isLifting_ = false;
    updateArrows();
}

}  // namespace game
