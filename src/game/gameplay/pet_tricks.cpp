/*
 * Plays the tricks as sequences that share one crouch: a duck and two sinks take the body from
 * body_normal to body_compress3 in 400 ms, and then it either rises by steps or lifts off. Each
 * step replaces the picture that the step before it showed, so their order is binding. The nudges
 * are relative and not all undone here, which is why onEnd has to restore the body.
 */
#include "game/gameplay/pet_tricks.hpp"

namespace game {
namespace {

/// As a fraction of the screen's height, before the pet's own scale.
constexpr double kJumpHeight = 0.05;

}  // namespace

// Takes 1.2 s in all and ends at body_compress1, so the last step up to body_normal is left to
// onEnd.
void PetTricks::compress(Callback onEnd) {
    timeline().play(crouch()
                        .wait(400ms)
                        .then([this] { rise("body_compress3", "body_compress2"); })
                        .wait(200ms)
                        .then([this] { rise("body_compress2", "body_compress1"); })
                        .wait(200ms)
                        .then(std::move(onEnd)));
}

void PetTricks::fly(Callback onEnd) {
    timeline().play(crouch()
                        .then([this] {
                            // lift() comes first because it sets the wings to a fixed 60 degrees,
                            // which would overwrite a flap. The flaps repeat on their own until
                            // the timeline is cancelled, even past the flight's 1.6 s.
                            lift();
                            flap("wing_left", 90);
                            flap("wing_right", -90);
                        })
                        .tween(body_.handle(), {.y = -kJumpHeight * screen().H, .time = 300ms})
                        .wait(1s)
                        .tween(body_.handle(), {.y = 0, .time = 300ms})
                        .then(std::move(onEnd)));
}

void PetTricks::bounce(Callback onEnd) {
    timeline().play(crouch()
                        .then([this] { lift(); })
                        .tween(body_.handle(), {.y = -kJumpHeight * screen().H, .time = 300ms})
                        .tween(body_.handle(), {.y = 0, .time = 400ms})
                        .then(std::move(onEnd)));
}

Sequence PetTricks::crouch() {
    return Sequence()
        .then([this] { duck(); })
        .wait(200ms)
        .then([this] { sink("body_compress1", "body_compress2"); })
        .wait(200ms)
        .then([this] { sink("body_compress2", "body_compress3"); });
}

void PetTricks::duck() {
    body_.replace("body_normal", "body_compress1");
    if (conditions_.dirty) body_.show({"body_compress_dirty"});
    body_.nudge({"beak_closed", "eyewhite_left", "eyewhite_right", "eye_left", "eye_right"},
                {0, 0.005});
    body_.nudge({"eyebrow_left", "eyebrow_right"}, {0, 0.01});
    body_.nudge({"hair", "wing_left"}, {0, 0.015});
    body_.nudge({"wing_right"}, {-0.005, 0.015});
    // What is worn on the head sinks with it, or a hat would hang in the air.
    body_.nudgeWorn({"eyelashes", "glasses", "mustache", "nose"}, {0, 0.005});
    body_.nudgeWorn({"ears", "eyebrows", "hair", "hats"}, {0, 0.01});
    spreadWings(30);
    // The width is a running product, so it starts from 1 for each trick: 1.05 after the duck,
    // about 1.024 and 0.998 after the sinks, and about 1.018 and 1.038 after the rises of
    // compress().
    clothingWidth_ = 1;
    widenClothing(1.05);
}

void PetTricks::sink(std::string_view from, std::string_view to) {
    body_.replace(from, to);
    tuckIn(1);
    widenClothing(0.975);
}

void PetTricks::rise(std::string_view from, std::string_view to) {
    body_.replace(from, to);
    tuckIn(-1);
    widenClothing(1.02);
}

void PetTricks::tuckIn(double direction) {
    body_.nudge({"hair"}, {0, 0.0015 * direction});
    body_.nudge({"wing_left"}, {0.005 * direction, 0});
    body_.nudge({"wing_right"}, {-0.005 * direction, 0});
}

void PetTricks::lift() {
    body_.replace("body_compress3", "body_flying");
    // The crouch may have shown body_compress_dirty, which would otherwise stay visible beside the
    // flying dirt.
    body_.hideDirt();
    if (conditions_.dirty) body_.show({"body_fly_dirty"});
    // Negative y is up, and these shifts come on top of the crouch's: the hair went down by 0.015
    // and twice 0.0015, so it ends at 0.018 - 0.025 = -0.007, above its normal place.
    body_.nudge({"wing_left", "wing_right", "hair", "eyewhite_left", "eyewhite_right", "eye_left",
                 "eye_right", "beak_closed"},
                {0, -0.025});
    body_.nudge({"eyebrow_left", "eyebrow_right"}, {0, -0.03});
    spreadWings(60);

    body_.nudgeWorn({"clothing"}, {0, -0.0025});
    body_.nudgeWorn({"cheek", "pattern", PetBody::kSickMarker}, {0, -0.02});
    body_.nudgeWorn(
        {"ears", "eyebrows", "eyelashes", "glasses", "hair", "hats", "mustache", "nose"},
        {0, -0.025});
}

void PetTricks::flap(std::string_view wing, double degrees) {
    timeline().play(Sequence()
                        .tween(body_.part(wing), {.rotation = degrees, .time = 100ms})
                        .tween(body_.part(wing), {.rotation = 0, .time = 100ms})
                        .wait(50ms)
                        .repeat());
}

void PetTricks::spreadWings(double degrees) {
    body_.part("wing_left")->rotation = degrees;
    body_.part("wing_right")->rotation = -degrees;
}

void PetTricks::widenClothing(double factor) {
    clothingWidth_ *= factor;
    body_.setClothingWidth(clothingWidth_);
}

}  // namespace game
