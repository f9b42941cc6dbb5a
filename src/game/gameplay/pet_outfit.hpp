// The pet's colour and what it wears: which of it is saved, and which is only being tried on.
#pragma once

#include <string>

#include "game/gameplay/pet_animations.hpp"

namespace game {

class PetOutfit : public Module {
public:
    PetOutfit(App& app, PetBody& body, PetAnimations& animations)
        : Module(app, "pet"), body_(body), animations_(animations) {}

    /// Dresses the body as it was saved.
    void initialize(const PetData& saved);

private:
    void setColor(const ColorChange& change);
    void undoColor() { setColor({keptColor_}); }
    void keepColor() { keptColor_ = saves().getPetData().color; }
    void equipItem(const Equip& item);
    void removeItem(const InSlot& worn);

    PetBody& body_;
    PetAnimations& animations_;
    /// What an undo goes back to: the colour that was saved when a menu last closed.
    std::string keptColor_;
};

}  // namespace game
