/*
 * Splits a room into scenery that can rise and an interface that stays put. Events ask for `raise`
 * or `lower`, and both go through `liftTo`, which moves everything in `lifted_` together. The
 * arrows depend on three things, the last wish, the height and whether a lift is running, so every
 * change to one of them ends in `updateArrows`.
 */
#include "game/scenes/decorated_room.hpp"

#include "game/data/palette.hpp"

namespace game {
namespace {

/// A fraction of the screen's height.
constexpr double kRaisedBy = 0.3;
constexpr Duration kLiftTime = 400ms;

/// The room's scenery, with a skirt below its floor in the colour of the panels that raise it. A
/// panel slides further than the room comes down, so on its way the skirt fills what would be a
/// black strip between them.
Handle<Group> addScenery(Group& view, const Screen& screen) {
    const auto scenery = view.add();
    scenery->name = "scenery";
    const auto skirt =
        scenery->add<Rect>(screen.part(1, kRaisedBy), RectLook{palette::kDeepPurple});
    // Centred at 1.15 of the screen's height, the skirt reaches from 1.0, the bottom edge, to 1.3.
    skirt->moveTo(screen.at(0.5, 1 + kRaisedBy / 2));
    skirt->takesInput = false;
    return scenery;
}

}  // namespace

// The scenery is added to the view before the interface, and so lies behind it. `decor_` and
// `lifted_` are built from `scenery_`, which therefore has to stay declared ahead of them.
DecoratedRoom::DecoratedRoom(App& app, Handle<Group> view, const RoomInfo& info,
                             const std::string& layout)
    : Room(app, view, info),
      scenery_(addScenery(*view, app.screen)),
      decor_(app, *scenery_, info),
      interface_(view->add()),
      lifted_{scenery_},
      lift_(stage().scheduler) {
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
    // Joins from the next lift on; an object added while the room is raised is not moved now.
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
    // Also drops the earlier lift's `settle`, which would otherwise report the room as still while
    // it is moving again.
    lift_.cancel();
    height_ = height;
    isLifting_ = !move.skipAnim;
    for (const auto& object : lifted_) {
        if (move.skipAnim) {
            // Measured from the original height and not the present one, so raising twice gives
            // the same place as raising once.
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
