// The leaves of the display tree: pictures, rectangles and texts.
#pragma once

#include <string>

#include "engine/display/object.hpp"

namespace engine {

class Fonts;

class Shape : public Object {
public:
    explicit Shape(Size size) : width(size.width), height(size.height) {}

    // Before scaling.
    double width;
    double height;
    /// The point of the box that stands at (x, y) and about which it turns, as fractions.
    Vec2 anchor{0.5, 0.5};

    Box localBounds() const override;
};

/// Made by `Stage::newImage`.
class Image : public Shape {
public:
    Image(std::string file, Size size) : Shape(size), filename(std::move(file)) {}

    const std::string filename;
    /// The part of the picture to show, in its own pixels.
    std::optional<Box> source;
    /// Multiplies the picture's colours.
    Color tint = kWhite;

    std::optional<Look> look() const override { return PictureLook{filename, source, tint}; }
};

class Rect : public Shape {
public:
    explicit Rect(Size size, RectLook look = {}) : Shape(size), style(look) {}

    RectLook style;

    std::optional<Look> look() const override { return style; }
};

/// Made by `Stage::newText`. Its size follows its text.
class Text : public Shape {
public:
    Text(Fonts& fonts, std::string text, TextStyle style);

    const std::string& text() const { return look_.text; }
    const TextStyle& style() const { return look_.style; }
    void setText(std::string text);

    std::optional<Look> look() const override { return look_; }

private:
    Fonts& fonts_;
    TextLook look_;
};

}  // namespace engine
