/*
 * Runs the resting poses as endless sequences on the module's timeline. Sleep and tiredness are
 * read when a pose starts, so a change in them shows once the pose is started again, while the
 * normal pose reads dirt anew in each breath. stop() cancels the steps but does not restore the
 * body.
 */
#include "game/gameplay/pet_poses.hpp"

namespace game {
namespace {

/// By the depth of the breath.
struct Breath {
    std::string_view body;
    double clothingWidth;
};
constexpr Breath kBreaths[] = {
    {"body_normal", 1}, {"body_breathing1", 0.99}, {"body_breathing2", 0.98}};

constexpr double kTremble = 0.0015;

}  // namespace

void PetPoses::startNormal() {
    if (conditions_.sleeping) {
        fallAsleep();
    } else if (conditions_.tired) {
        body_.show({"eyelid_tired_left", "eyelid_tired_right"});
    } else {
        blink();
    }
    breathe();
}

void PetPoses::startSad() {
    body_.hide({"eyebrow_left", "eyebrow_right"});
    body_.show({"eye_shine_left", "eye_shine_right", "eyelid_sad_left", "eyelid_sad_right",
                "eyebrow_sad_left", "eyebrow_sad_right", "tear_left", "tear_right"});
    if (conditions_.sleeping) fallAsleep();
    if (conditions_.dirty) body_.show({"body_normal_dirty"});
    tremble();
}

void PetPoses::breathe() {
    // The last breath may have been cut short at depth 1 or 2, and a leftover depth would make the
    // first step replace the wrong picture.
    breathDepth_ = 0;
    Sequence breath;
    breath.then([this] { body_.part("body_normal_dirty")->isVisible = conditions_.dirty; });
    for (const int depth : {1, 2, 1, 0}) {
        breath.wait(200ms).then([this, depth] { setBreathDepth(depth); });
    }
    timeline().play(breath.repeat());
}

void PetPoses::setBreathDepth(int depth) {
    // Nudges add up, so they follow the change in depth: 0 to 1 gives 1, and 2 to 1 gives -1. Over
    // the cycle 1, 2, 1, 0 they cancel out and nothing drifts.
    const double step = depth - breathDepth_;
    body_.replace(kBreaths[breathDepth_].body, kBreaths[depth].body);
    body_.nudge({"wing_left"}, {0.002 * step, 0});
    body_.nudge({"wing_right"}, {-0.002 * step, 0});
    body_.nudge({"hair"}, {0, 0.0015 * step});
    body_.setClothingWidth(kBreaths[depth].clothingWidth);
    breathDepth_ = depth;
}

void PetPoses::blink() {
    timeline().play(Sequence()
                        .wait([this] { return random().between(1200, 2700) * 1ms; })
                        .then([this] {
                            body_.show({"eyelid_left", "eyelid_right"});
                        })
                        .wait(200ms)
                        .then([this] {
                            body_.hide({"eyelid_left", "eyelid_right"});
                        })
                        .repeat());
}

void PetPoses::fallAsleep() {
    body_.show({"eyelid_tired_left", "eyelid_tired_right"});
    timeline().after(300ms, [this] {
        body_.replace("eyelid_tired_left", "eyelid_left");
        body_.replace("eyelid_tired_right", "eyelid_right");
    });
}

void PetPoses::tremble() {
    Sequence beat;
    // After the four steps the eyes stand at -0.0015, 0, 0.0015 and 0, so a beat of 200 ms ends
    // where it began.
    for (const double step : {-kTremble, kTremble, kTremble, -kTremble}) {
        beat.wait(50ms).then([this, step] {
            body_.nudge({"eye_left", "eye_shine_left", "eye_right", "eye_shine_right"}, {step, 0});
        });
    }
    timeline().play(beat.repeat());
}

}  // namespace game
