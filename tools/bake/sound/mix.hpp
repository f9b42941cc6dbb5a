// Turns a recipe into a finished sound: places the notes, adds the echo, closes the loop and
// brings the whole to the loudness that all sounds share.
#pragma once

#include "bake/sound/note.hpp"
#include "bake/sound/recipe.hpp"

namespace sound {

/// Of the loudest tenth of a second, in dB below full scale.
double loudness(const Samples& samples);

/// Throws when the recipe makes no sound.
Samples mix(const Recipe& recipe);

}  // namespace sound
