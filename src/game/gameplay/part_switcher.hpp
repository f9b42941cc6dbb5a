// Steps a figure of the pet through the colours and the whole wardrobe, to check how things fit.
// Nothing is paid for or saved, and the player's own pet is left alone.
#pragma once

#include <string_view>

#include "game/gameplay/pet_body.hpp"

namespace game {

class PartSwitcher {
public:
    explicit PartSwitcher(Handle<PetBody> figure) : figure_(std::move(figure)) {}

    void toggleColor();

    // Each puts on the next item of its category, and after the last one none.
    void toggleCheeks() { toggle("button_cheeks"); }
    void toggleClothes() { toggle("button_clothes"); }
    void toggleCostumes() { toggle("button_costumes"); }
    void toggleEars() { toggle("button_ears"); }
    void toggleEyebrows() { toggle("button_eyebrows"); }
    void toggleEyelashes() { toggle("button_eyelashes"); }
    void toggleFeet() { toggle("button_feet"); }
    void toggleGlasses() { toggle("button_glasses"); }
    void toggleHair() { toggle("button_hair"); }
    void toggleHats() { toggle("button_hats"); }
    void toggleMustache() { toggle("button_mustache"); }
    void toggleNose() { toggle("button_noses"); }
    void togglePatterns() { toggle("button_patterns"); }
    void toggleShoes() { toggle("button_shoes"); }
    void toggleTails() { toggle("button_tails"); }

private:
    void toggle(std::string_view button);

    Handle<PetBody> figure_;
    std::size_t color_ = 0;
    /// The place of the next item, by the button of its category.
    NameMap<std::size_t> next_;
};

}  // namespace game
