// The colours and fonts of what the engine draws itself: alerts and the text field.
#pragma once

#include <string>

#include "engine/core/color.hpp"

namespace engine {

struct Theme {
    Color ink = kBlack;
    Color paper = kWhite;
    Color frame = kWhite;
    Color acceptButton = kWhite;
    Color otherButton = kWhite;
    std::string titleFont = "Arial";
    std::string bodyFont = "Arial";
};

}  // namespace engine
