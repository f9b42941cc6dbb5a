// Swaps the hexadecimal colours in a drawing's text, one by one or by whole palettes.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/picture.hpp"

namespace bake {

/// Each name's tones, in one order for all: base, shade, tint.
using Palettes = std::map<std::string, std::vector<std::string>>;

class ColourSwap {
public:
    /// Throws when a side is neither a colour nor a palette.
    ColourSwap(const Recolour& recolour, const Palettes& palettes);

    /// All colours change at once, so two of them can trade places.
    std::string applyTo(std::string_view text) const;

private:
    std::map<std::string, std::string> replacements_;
};

}  // namespace bake
