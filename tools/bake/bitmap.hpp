// Pixels rendered from a drawing, and their way into a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "bake/drawing.hpp"
#include "engine/core/geometry.hpp"

namespace bake {

/// Straight alpha, in the byte order of a PNG.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture's size, and the map from a drawing's own units to its pixels.
struct Canvas {
    engine::Size size;
    engine::Transform fromDrawing;

    Canvas scaled(engine::Vec2 factor) const;
    Canvas croppedTo(const engine::Box& pixels) const;
};

class Bitmap {
public:
    Bitmap(const Drawing& drawing, const Canvas& canvas);

    Pixel at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    /// The box around all that shows; nothing when the picture is blank.
    std::optional<engine::Box> drawnBox() const;
    /// As JPEG for a ".jpg", else as PNG.
    void save(const std::filesystem::path& file) const;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    void bleedEdges();
    void bleedFrom(int x, int y);
    bool savePng(const std::filesystem::path& file) const;
    bool saveJpeg(const std::filesystem::path& file) const;

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace bake
