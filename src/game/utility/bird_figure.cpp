/*
 * Draws a small bird as a stack of pictures in one group. Each part lands on top of what the group
 * already holds, so the order of the calls is the order of the layers. BirdFigure fixes that
 * order: hair, body, an accessory for some kinds, eyebrows, wings and face.
 */
#include "game/utility/bird_figure.hpp"

#include "game/utility/factory.hpp"

namespace game {
namespace {

constexpr Size kEyeSize{36, 39};
constexpr Size kWingSize{28, 41};

}  // namespace

void BirdParts::addHair() {
    addPart("blue/others/Hair-12.png", {26, 24}, {0, -0.0385});
}

void BirdParts::addBody(std::string_view color) {
    addPart(std::string(color) + "/Normal-04.png", {128, 115}, {0, 0});
}

Handle<Image> BirdParts::addAccessory(const std::string& file, Vec2 offset) {
    return factory_.newImage(group_, file, {128, 128}, offset);
}

void BirdParts::addEyebrows() {
    addPart("blue/others/Eyebrow normal.png", kEyeSize, {-0.022, -0.008});
    // The right eyebrow is the left picture mirrored. Multiplying keeps the canvas scale that
    // newImage has set.
    addPart("blue/others/Eyebrow normal.png", kEyeSize, {0.018, -0.008})->xScale *= -1;
}

void BirdParts::addWings() {
    addPart("blue/others/Wings.png", kWingSize, {-0.055, 0.008});
    addPart("blue/others/Wings.png", kWingSize, {0.055, 0.008})->xScale *= -1;
}

void BirdParts::addFace() {
    for (const double x : {-0.018, 0.018}) {
        addPart("blue/others/Eye White-08.png", kEyeSize, {x, -0.01});
    }
    // Unlike the whites, these are not symmetric: 0.014 instead of 0.018 puts the right one a
    // little nearer the beak.
    for (const double x : {-0.018, 0.014}) {
        addPart("blue/others/Eye Color Blue-08.png", kEyeSize, {x, -0.01});
    }
    addPart("blue/others/Beak Close.png", {15, 18}, {0, 0.014});
}

Handle<Image> BirdParts::addPart(const std::string& file, Size size, Vec2 place) {
    return factory_.newImage(group_, "assets/images/pet/" + file, size,
                             factory_.screen.at(place.x, place.y));
}

BirdFigure::BirdFigure(Factory& factory, std::string_view kind) {
    name = kind;
    const Screen& screen = factory.screen;
    BirdParts parts(factory, *this);
    parts.addHair();
    // Ears and hat follow straight after the body, so the eyebrows, wings and face are drawn over
    // them.
    if (kind == "devil") {
        parts.addBody("red");
        parts.addAccessory("assets/images/items/Ears5.png", screen.at(0, -0.005));
    } else if (kind == "hat") {
        parts.addBody("blue");
        parts.addAccessory("assets/images/items/Hat2.1.png", screen.at(-0.0175, -0.005));
    } else {
        // Another kind is taken as a folder of the pet's pictures: "blue" loads
        // assets/images/pet/blue/Normal-04.png.
        parts.addBody(kind);
    }
    parts.addEyebrows();
    parts.addWings();
    parts.addFace();
}

}  // namespace game
