// Small birds put together from the pet's own pictures, 128 reference pixels wide: the figures of
// the minigames, and the parts of the miniature that wears the wardrobe's accessories.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/group.hpp"
#include "game/data/vocabulary.hpp"

namespace game {

class Factory;

/// Puts parts on top of one another, each at its own place about the group's origin.
class BirdParts {
public:
    BirdParts(Factory& factory, Group& group) : factory_(factory), group_(group) {}

    void addHair();
    void addBody(std::string_view color = "blue");
    /// `offset` is in content units.
    Handle<Image> addAccessory(const std::string& file, Vec2 offset);
    void addEyebrows();
    void addWings();
    /// The eyes and the beak.
    void addFace();

private:
    /// `file` is under assets/images/pet/, and `place` is in fractions of the screen.
    Handle<Image> addPart(const std::string& file, Size size, Vec2 place);

    Factory& factory_;
    Group& group_;
};

class BirdFigure : public Group {
public:
    /// `kind` is one of the pet's colours, "devil" (red, with ears) or "hat" (blue, with a hat). It
    /// becomes the figure's name.
    BirdFigure(Factory& factory, std::string_view kind);
};

}  // namespace game
