/*
 * Decides which behaviour may start and hands it to the poses, tricks, eating or washing, which
 * share the body and the conditions. doBehavior() is the gate: it refuses while the machine is on
 * hold or `isAnimating_` is set. The condition setters record their change first and then ask for
 * normal breathing, so that a new pose shows it.
 */
#include "game/gameplay/pet_animations.hpp"

namespace game {
namespace {

constexpr Behavior kTapBehaviors[] = {Behavior::compress, Behavior::fly, Behavior::bounce};

}  // namespace

void PetAnimations::doBehavior(Behavior behavior) {
    if (isOnHold_ || isAnimating_) return;
    stopCurrentBehavior();
    body_.showSickMarker(conditions_.sick);
    // Outlasts this call: later behaviours turn into the sad pose too, until setSad(false).
    if (behavior == Behavior::sad) conditions_.sad = true;
    switch (conditions_.sad ? Behavior::sad : behavior) {
        case Behavior::normal_breathing:
        case Behavior::sad: return startPose();
        case Behavior::compress: return startTrick(&PetTricks::compress);
        case Behavior::fly: return startTrick(&PetTricks::fly);
        case Behavior::bounce: return startTrick(&PetTricks::bounce);
    }
}

void PetAnimations::startPose() {
    if (conditions_.sad) {
        poses_.startSad();
    } else {
        poses_.startNormal();
    }
    washing_.drip();
}

void PetAnimations::startTrick(void (PetTricks::*trick)(Callback)) {
    isAnimating_ = true;
    (tricks_.*trick)([this] { settle(); });
}

// The timelines stop before the body is reset, or they could move its parts again afterwards.
// Clearing `isAnimating_` lets the next doBehavior() through.
void PetAnimations::stopCurrentBehavior() {
    poses_.stop();
    tricks_.stop();
    eating_.stop();
    washing_.stopDripping();
    body_.moveTo({});
    body_.showNormalPose();
    isAnimating_ = false;
}

void PetAnimations::settle() {
    stopCurrentBehavior();
    doBehavior(Behavior::normal_breathing);
}

void PetAnimations::doRandomTapAnimation() {
    doBehavior(random().pick(kTapBehaviors));
    // A sad pet does no trick. It sulks, and ignores taps until it is stopped or cheered up.
    isAnimating_ = true;
}

// Bypasses doBehavior(), so the current pose keeps running underneath and the end has only the
// flag to clear.
void PetAnimations::doEatAnimation() {
    isAnimating_ = true;
    eating_.eat([this] { isAnimating_ = false; });
}

void PetAnimations::setSick(bool isSick) {
    // True only when sickness ends, so repeating setSick(false) sends nothing.
    if (std::exchange(conditions_.sick, isSick) && !isSick) {
        body_.showSickMarker(false);
        send(events::cured_sick_pet);
    }
    doBehavior(Behavior::normal_breathing);
}

void PetAnimations::setIfDirty(bool isDirty) {
    if (std::exchange(conditions_.dirty, isDirty) && !isDirty) {
        body_.hideDirt();
        washing_.promiseStars();
        send(events::cleaned_dirty_pet);
        send(events::do_pet_star_effect);
    }
    doBehavior(Behavior::normal_breathing);
}

void PetAnimations::setSad(bool isSad) {
    // A tapped sad pet has `isAnimating_` set. Stopping clears it, or the breathing below would be
    // dropped.
    if (std::exchange(conditions_.sad, isSad) && !isSad) stopCurrentBehavior();
    saves().changePetData([isSad](PetData& pet) { pet.isSad = isSad; });
    doBehavior(Behavior::normal_breathing);
}

void PetAnimations::setWet(bool isWet) {
    if (std::exchange(conditions_.wet, isWet) && !isWet) send(events::do_pet_star_effect);
}

void PetAnimations::fadeOutDirt() {
    // From fully opaque dirt, the first 99 scrubs end here and the hundredth goes on to clean the
    // pet.
    if (!conditions_.dirty || body_.fadeDirt()) return;
    body_.renewDirt();
    setIfDirty(false);
    saves().changePetData([](PetData& pet) { pet.isDirty = false; });
}

}  // namespace game
