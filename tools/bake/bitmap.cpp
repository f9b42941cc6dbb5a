/*
 * Renders an SVG drawing through librsvg and Cairo into a pixel buffer, and writes that buffer out
 * as PNG or JPEG. The constructor does all the drawing: it paints premultiplied colours, turns
 * them into straight alpha and then spreads edge colours into the clear pixels around them. Canvas
 * decides the size and placement beforehand, so scaling or cropping renders the drawing anew
 * instead of resampling pixels.
 */
#include "bake/bitmap.hpp"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

// The release function is part of the pointer's type. unique_ptr does not call it for a null
// resource.
template <auto release, typename T>
auto owned(T* resource) {
    return std::unique_ptr<T, decltype(release)>(resource, release);
}

void throwOn(GError* error) {
    // The exception copies the message before the temporary owner frees the error.
    if (error) throw std::runtime_error(owned<g_error_free>(error)->message);
}

void paint(const Drawing& drawing, const engine::Transform& map, cairo_surface_t* surface) {
    GError* error = nullptr;
    const auto handle = owned<g_object_unref>(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
    throwOn(error);

    const auto context = owned<cairo_destroy>(cairo_create(surface));
    const cairo_matrix_t matrix{map.a, map.b, map.c, map.d, map.tx, map.ty};
    cairo_transform(context.get(), &matrix);
    const engine::Box& box = drawing.viewBox;
    // With the view box as viewport the drawing keeps its own units, and the matrix alone decides
    // which pixels they reach.
    const RsvgRectangle viewport{box.xMin, box.yMin, box.width(), box.height()};
    rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    throwOn(error);
    cairo_surface_flush(surface);
}

// Cairo stores colours multiplied by alpha. Adding alpha / 2 rounds to the nearest value: 64 under
// alpha 128 gives (16320 + 64) / 128 = 128. Clear pixels return early, as they would divide by
// zero.
Pixel unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(((argb >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Canvas Canvas::scaled(engine::Vec2 factor) const {
    return {{size.width * factor.x, size.height * factor.y},
            engine::Transform{.a = factor.x, .d = factor.y} * fromDrawing};
}

// Cropping to x from 10 to 30 gives a width of 20 and moves what was at 10 to 0.
Canvas Canvas::croppedTo(const engine::Box& pixels) const {
    return {{pixels.width(), pixels.height()},
            engine::Transform{.tx = -pixels.xMin, .ty = -pixels.yMin} * fromDrawing};
}

Bitmap::Bitmap(const Drawing& drawing, const Canvas& canvas)
    : width_(static_cast<int>(std::lround(canvas.size.width))),
      height_(static_cast<int>(std::lround(canvas.size.height))),
      pixels_(indexOf(0, height_)) {
    std::vector<std::uint32_t> painted(pixels_.size());
    const auto surface = owned<cairo_surface_destroy>(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(painted.data()),
                                            CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4));
    paint(drawing, canvas.fromDrawing, surface.get());
    std::ranges::transform(painted, pixels_.begin(), unpremultiplied);
    bleedEdges();
}

// Smooth scaling mixes in the colour of clear pixels too: left black, they make a dark fringe.
void Bitmap::bleedEdges() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha != 0) bleedFrom(x, y);
        }
    }
}

void Bitmap::bleedFrom(int x, int y) {
    Pixel clear = at(x, y);
    // Still clear, the coloured neighbour is no source for the scan in bleedEdges, so colour
    // spreads by one pixel only. Where several drawn pixels touch a clear one, the last scanned
    // wins.
    clear.alpha = 0;
    for (int row = std::max(y - 1, 0); row < std::min(y + 2, height_); ++row) {
        for (int column = std::max(x - 1, 0); column < std::min(x + 2, width_); ++column) {
            if (at(column, row).alpha == 0) pixels_[indexOf(column, row)] = clear;
        }
    }
}

std::optional<engine::Box> Bitmap::drawnBox() const {
    std::optional<engine::Box> drawn;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha == 0) continue;
            // Pixel (3, 4) covers 3 to 4 across and 4 to 5 down, so its centre is at (3.5, 4.5).
            const auto pixel = engine::Box::around({x + 0.5, y + 0.5}, {1, 1});
            drawn = drawn.value_or(pixel).unitedWith(pixel);
        }
    }
    return drawn;
}

void Bitmap::save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    const bool saved = file.extension() == ".jpg" ? saveJpeg(file) : savePng(file);
    if (!saved) throw std::runtime_error("cannot write " + file.string());
}

// Without row filters flat colours pack just as well and decode much faster.
bool Bitmap::savePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    return png_image_write_to_file(&image, file.c_str(), 0, pixels_.data(), 0, nullptr) != 0;
}

bool Bitmap::saveJpeg(const std::filesystem::path& file) const {
    // The pixbuf only borrows the pixels: with no destroy function it leaves them to the bitmap.
    const auto pixbuf = owned<g_object_unref>(gdk_pixbuf_new_from_data(
        reinterpret_cast<const guchar*>(pixels_.data()), GDK_COLORSPACE_RGB, TRUE, 8, width_,
        height_, width_ * 4, nullptr, nullptr));
    return gdk_pixbuf_save(pixbuf.get(), file.c_str(), "jpeg", nullptr, "quality", "92", nullptr);
}

}  // namespace bake
