/*
 * Loads the parts of every colour once and keeps them all in the layers, with one colour shown at
 * a time. Poses change parts by showing, hiding and nudging them, and showNormalPose() undoes that
 * by restoring each remembered place. Worn items are kept by slot, one to a slot, and the sick
 * marker is stored among them. Own parts that a worn item covers are hidden again after each
 * reset.
 */
#include "game/gameplay/pet_body.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/lookup.hpp"
#include "game/data/accessory_fit.hpp"

namespace game {
namespace {

constexpr std::string_view kDirtParts[] = {"body_normal_dirty", "body_compress_dirty",
                                           "body_fly_dirty"};
constexpr double kScrubsToClean = 100;

/// Hidden in the normal pose, like the dirt.
constexpr std::string_view kOccasionalParts[] = {
    "body_breathing1",    "body_breathing2", "body_compress1",   "body_compress2",
    "body_compress3",     "body_flying",     "beak_open",        "eye_shine_left",
    "eye_shine_right",    "eyelid_left",     "eyelid_right",     "eyelid_tired_left",
    "eyelid_tired_right", "eyelid_sad_left", "eyelid_sad_right", "eyebrow_sad_left",
    "eyebrow_sad_right",  "tear_left",       "tear_right"};

/// From the feathers outwards. The tail is behind the body.
constexpr std::string_view kSlotOrder[] = {"pattern",  "cheek", "eyelashes", "eyebrows",
                                           "clothing", "feet",  "mustache",  "nose",
                                           "hair",     "ears",  "glasses",   "hats"};

}  // namespace

PetBody::PetBody(App& app) : app_(app) {
    for (const std::string_view each : kPetColors) {
        const std::string color(each);
        const Layout& layout = colors_[color] =
            app.assetManager.getAssets("pet/" + color, *partsLayer_);
        for (const auto& object : layout.objects) object->isVisible = false;
        // Moves the dirt out of the parts' layer to one above the worn items, so that clothes get
        // dirty too. The layout still finds it by name.
        for (const auto dirt : kDirtParts) dirtLayer_->insert(layout[dirt]);
    }
    showNormalPose();
}

void PetBody::setColor(std::string_view color) {
    // parts() follows `color_`, so the old colour must be hidden before the name changes.
    for (const auto& object : parts().objects) object->isVisible = false;
    color_ = color;
    showNormalPose();
}

void PetBody::wear(const Equip& item) {
    std::optional<Size> size;
    if (item.width && item.height) size = {*item.width, *item.height};
    // A tail goes behind the body, in a layer of its own.
    Group& layer = item.slot == "tail" ? *backGroup_ : *wornLayer_;
    const auto image = app_.stage.newImage(layer, item.filename, size);

    const Screen& screen = app_.screen;
    const AccessoryFit fit = accessoryFit(item.filename, item.slot, {item.xPos, item.yPos});
    image->name = "worn_" + item.slot;
    image->moveTo(screen.at(fit.position.x, fit.position.y));
    image->setScale({screen.sx * fit.scale.x, screen.sy * fit.scale.y});
    // Records the fitted place, to which showNormalPose() returns the item after a pose has nudged
    // it.
    image->rememberPose();
    // Storing the new image under the slot is what replaces the item worn there before.
    worn_[item.slot] = image;

    // Each item found is moved to the front in turn, so the last slot in the list ends on top.
    // Clothing put on after a hat still lies beneath it. The tail and the sick marker are not in
    // the list and stay in their own layers.
    for (const auto slot : kSlotOrder) {
        if (const auto worn = worn_.find(slot); worn != worn_.end()) worn->second->toFront();
    }
    hideCoveredParts();
}

void PetBody::takeOff(std::string_view slot) {
    worn_.erase(std::string(slot));
    // Own eyebrows hidden by a worn pair stay hidden until the next showNormalPose().
    if (slot == "hair") show({"hair"});
}

void PetBody::showSickMarker(bool isShown) {
    // Each behaviour that starts asks for the marker, so an unchanged state must not build a
    // second one.
    if (isShown == worn_.contains(kSickMarker)) return;
    if (!isShown) return takeOff(kSickMarker);
    const auto marker =
        app_.factory.newImage(*markerLayer_, "assets/images/pet/Thermometer and Ice Pack-28.png",
                              {140, 140}, app_.screen.at(0, -0.008));
    marker->name = kSickMarker;
    worn_[marker->name] = marker;
}

void PetBody::showNormalPose() {
    for (const auto& object : parts().objects) {
        object->restorePose();
        // This also turns on the dirt, and hair or eyebrows that a worn item covers. The two calls
        // at the end hide them again, so they must come after the loop.
        object->isVisible = !engine::contains(kOccasionalParts, object->name);
    }
    for (const auto& [slot, image] : worn_) image->restorePose();
    hideDirt();
    hideCoveredParts();
}

void PetBody::hideCoveredParts() {
    if (worn_.contains("eyebrows")) hide({"eyebrow_left", "eyebrow_right"});
    if (worn_.contains("hair")) hide({"hair"});
}

void PetBody::show(Names names) {
    for (const auto each : names) part(each)->isVisible = true;
}

void PetBody::hide(Names names) {
    for (const auto each : names) part(each)->isVisible = false;
}

void PetBody::replace(std::string_view shown, std::string_view with) {
    hide({shown});
    show({with});
}

// Offsets add up: two nudges of 0.01 move a part by 0.02, until the normal pose restores it.
void PetBody::nudge(Names names, Vec2 offset) {
    for (const auto each : names) part(each)->moveBy(app_.screen.at(offset.x, offset.y));
}

void PetBody::nudgeWorn(Names slots, Vec2 offset) {
    for (const auto& [slot, image] : worn_) {
        if (engine::contains(slots, slot)) image->moveBy(app_.screen.at(offset.x, offset.y));
    }
}

void PetBody::setClothingWidth(double share) {
    if (const auto worn = worn_.find("clothing"); worn != worn_.end()) {
        // Measured from the original width, so repeated calls do not add up: 0.9 twice is still
        // 0.9.
        worn->second->xScale = worn->second->originalXScale * share;
    }
}

void PetBody::hideDirt() {
    for (const auto& dirt : dirtLayer_->children()) dirt->isVisible = false;
}

// The first dirt part speaks for all three, as they fade together. From alpha 1 a scrub leaves 99
// hundredths; from 0.01 it leaves 0 and returns false.
bool PetBody::fadeDirt() {
    // Counted in whole scrubs, so that rounding errors cannot add one more.
    const double scrubsLeft = std::round(part(kDirtParts[0])->alpha * kScrubsToClean) - 1;
    for (const auto dirt : kDirtParts) part(dirt)->alpha = scrubsLeft / kScrubsToClean;
    return scrubsLeft > 0;
}

void PetBody::renewDirt() {
    for (const auto dirt : kDirtParts) part(dirt)->alpha = 1;
}

}  // namespace game
