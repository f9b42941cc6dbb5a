// The colours, fonts and pictures of what the engine draws itself: alerts, the text field and the
// card that stands in for an advert.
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
    /// The picture of a card's close button.
    std::string closeButton;
};

}  // namespace engine
