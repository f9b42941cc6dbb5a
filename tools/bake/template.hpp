// Fills the `{{name}}` gaps of a template's text.
#pragma once

#include <string>

#include "bake/picture.hpp"

namespace bake {

/// A gap may do sums on its value, as in `{{width/2-8}}`. Throws on a name without a value.
std::string filled(std::string text, const Values& values);

}  // namespace bake
