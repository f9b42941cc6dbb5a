// One picture of the screen, as a flat list of things to draw from back to front. It is a plain
// value: two equal frames look the same, and a kept frame is a screenshot.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/geometry.hpp"

namespace engine {

/// A picture file of the resource folder, stretched over the drawing's box.
struct PictureLook {
    std::string file;
    /// The part to show, in the file's own pixels; all of it when absent.
    std::optional<Box> source;
    Color tint = kWhite;

    bool operator==(const PictureLook&) const = default;
};

/// A filled rectangle. The stroke lies inside the box. Lengths are in the box's units.
struct RectLook {
    Color fill = kWhite;
    double cornerRadius = 0;
    double strokeWidth = 0;
    Color stroke = kBlack;

    bool operator==(const RectLook&) const = default;
};

/// How a text is set. Lines are centred on each other. Lengths are in the box's units.
struct TextStyle {
    /// "Mecha" or "Arial".
    std::string font = "Arial";
    /// The height of the font's em.
    double size = 16;
    Color color = kBlack;
    /// Lines wrap at this width; 0 breaks them only at line feeds.
    double wrapWidth = 0;
    /// An outline reaches this far beyond the letters and does not count towards the text's size.
    double outlineWidth = 0;
    Color outline = kBlack;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text, centred in the drawing's box.
struct TextLook {
    std::string text;
    TextStyle style;

    bool operator==(const TextLook&) const = default;
};

/// The drawings up to the next `EndMask` show only where this picture is opaque. Masks do not nest.
struct BeginMask {
    std::string file;

    bool operator==(const BeginMask&) const = default;
};

struct EndMask {
    bool operator==(const EndMask&) const = default;
};

using Look = std::variant<PictureLook, RectLook, TextLook, BeginMask, EndMask>;

struct Drawing {
    Look look;
    Box box;
    /// From the box's units to content units. It may mirror, stretch and turn.
    Transform transform;
    double alpha = 1;
    /// In content units; nothing shows outside it. Always within the content area.
    Box clip;

    bool operator==(const Drawing&) const = default;
};

struct Frame {
    /// The content area, in content units.
    Size size;
    std::vector<Drawing> drawings;
    /// Pictures that may show soon: those that a clip hides within a screen of where they would
    /// show, as a sliding panel or a scrolling list brings them in, and the hidden frames of an
    /// animation. They are read ahead, and do not change the look.
    std::vector<Drawing> upcoming;

    bool operator==(const Frame& other) const {
        return size == other.size && drawings == other.drawings;
    }
};

}  // namespace engine
