/*
 * Derives a shape's box from its size and anchor, and measures a text anew whenever its string is
 * set.
 */
#include "engine/display/shapes.hpp"

#include "engine/device/device.hpp"

namespace engine {

Box Shape::localBounds() const {
    // At width 100, an anchor of 0.5 spans -50 to 50.
    return {-anchor.x * width, -anchor.y * height, (1 - anchor.x) * width, (1 - anchor.y) * height};
}

Text::Text(Fonts& fonts, std::string text, TextStyle style)
    : Shape({}), fonts_(fonts), look_{.style = std::move(style)} {
    setText(std::move(text));
}

void Text::setText(std::string text) {
    look_.text = std::move(text);
    const Size size = fonts_.measure(look_.text, look_.style);
    width = size.width;
    height = size.height;
}

}  // namespace engine
