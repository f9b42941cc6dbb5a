/*
 * Composes a job's SVG, chooses the canvas that maps it to pixels, and writes the bitmaps. The
 * list from filesOf and the files from writeTo agree because both use the same suffix helpers and
 * hasHires. Every size is drawn afresh from the vectors, not enlarged from another bitmap.
 */
#include "bake/rendering.hpp"

#include <fmt/core.h>
#include <glib.h>

#include <cmath>
#include <stdexcept>

#include "bake/worn.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Raise it when the baker's own pixels change, so that every picture is baked again.
constexpr int kBakerVersion = 1;

fs::path withSuffix(fs::path file, const std::string& suffix) {
    return file.replace_filename(file.stem().string() + suffix + file.extension().string());
}

fs::path hiresOf(const fs::path& file) {
    return withSuffix(file, "@2x");
}

fs::path thumbnailOf(const fs::path& file) {
    return withSuffix(file, "_thumb");
}

// What is worn is shown at half its size, so it is sharp enough as it is.
bool hasHires(const Picture& picture) {
    return picture.hires && picture.fit == Fit::none;
}

Canvas canvasFor(const Picture& picture, const engine::Box& viewBox) {
    if (picture.fit != Fit::none) return wornCanvas(picture);
    // Without a size, part pixels are rounded up: a viewBox of 40.2 by 30 gives 41 by 30. Each
    // axis has its own scale, so a size with other proportions stretches the drawing.
    const auto size = picture.size.value_or(
        engine::Size{std::ceil(viewBox.width()), std::ceil(viewBox.height())});
    return Canvas{}.croppedTo(viewBox).scaled(
        {size.width / viewBox.width(), size.height / viewBox.height()});
}

engine::Box drawnBoxOf(const Bitmap& bitmap) {
    const auto drawn = bitmap.drawnBox();
    if (!drawn) throw std::runtime_error("nothing is drawn inside the picture");
    return *drawn;
}

}  // namespace

Paths filesOf(const Picture& picture) {
    Paths files{picture.output};
    if (picture.thumbnail) files.insert(thumbnailOf(picture.output));
    if (!hasHires(picture)) return files;
    // Walks a copy, because names inserted into the set being walked could be visited in turn and
    // doubled again.
    for (const auto& file : Paths(files)) files.insert(hiresOf(file));
    return files;
}

// The canvas needs the composed viewBox, so drawing_ must stay declared before canvas_. The
// picture is held by reference and has to outlive this object.
Rendering::Rendering(const Picture& picture, const Palettes& palettes)
    : picture_(picture),
      drawing_(compose(picture, palettes)),
      canvas_(canvasFor(picture, drawing_.viewBox)) {}

std::string Rendering::fingerprint() const {
    const engine::Transform& map = canvas_.fromDrawing;
    // Values, recolouring and included drawings need no mention of their own, as they are already
    // part of the composed SVG.
    const std::string inputs =
        fmt::format("{} {:g} {:g} {:g} {:g} {:g} {:g} {}", kBakerVersion, canvas_.size.width,
                    canvas_.size.height, map.a, map.d, map.tx, map.ty, drawing_.svg);
    gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, inputs.c_str(), -1);
    std::string result = digest;
    g_free(digest);
    return result;
}

void Rendering::writeTo(const fs::path& imagesFolder) const {
    const fs::path file = imagesFolder / picture_.output;
    const Bitmap bitmap(drawing_, canvas_);
    bitmap.save(file);
    writeHires(canvas_, file);
    // Throws when the bitmap is empty, so a blank drawing fails if it is worn or wants a
    // thumbnail.
    if (picture_.thumbnail) writeThumbnail(drawnBoxOf(bitmap), thumbnailOf(file));
    if (picture_.fit != Fit::none) requireUnclipped(drawnBoxOf(bitmap), canvas_);
}

void Rendering::writeHires(const Canvas& canvas, const fs::path& file) const {
    if (hasHires(picture_)) Bitmap(drawing_, canvas.scaled({2, 2})).save(hiresOf(file));
}

// A thumbnail has the drawing's own proportions, however its picture is stretched.
void Rendering::writeThumbnail(const engine::Box& drawn, const fs::path& file) const {
    const engine::Transform& map = canvas_.fromDrawing;
    // Brings the vertical scale back to the horizontal one: with a = 2 and d = 4 the height is
    // multiplied by 0.5, which makes both 2.
    const Canvas canvas = canvas_.croppedTo(drawn).scaled({1, map.a / map.d});
    Bitmap(drawing_, canvas).save(file);
    writeHires(canvas, file);
}

}  // namespace bake
