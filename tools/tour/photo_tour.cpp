/*
 * Turns frames into PNG files by way of the renderer. A single screen and a contact sheet differ
 * only in how their frame and zoom are made; both end in the same write, which throws if encoding
 * or saving fails.
 */
#include "tour/photo_tour.hpp"

#include <cmath>
#include <fstream>

#include "platform/render/picture_file.hpp"

namespace tour {
namespace {

constexpr double kSheetWidth = 1600;

}  // namespace

void PhotoTour::shoot(const std::string& name) {
    const Frame frame = view();
    // The smaller ratio lets the whole frame fit: a frame of 1000x2000 in a window of 500x800 gets
    // 0.4, not 0.5.
    write(name, frame,
          std::min(options_.info.pixelWidth / frame.size.width,
                   options_.info.pixelHeight / frame.size.height));
}

void PhotoTour::shootSheet(const std::string& name, const std::vector<Frame>& frames, Box crop,
                           int columns) {
    const int count = static_cast<int>(frames.size());
    // The division rounds the rows up: 15 frames in 5 columns give 14 / 5 + 1 = 3 rows.
    Frame sheet{.size = {crop.width() * columns, crop.height() * ((count - 1) / columns + 1)}};
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        // Moves the crop's corner to the corner of the cell.
        const Transform toCell{.tx = crop.width() * column - crop.xMin,
                               .ty = crop.height() * row - crop.yMin};
        for (Drawing drawing : frames[i].drawings) {
            drawing.transform = toCell * drawing.transform;
            // The clip is cut in the frame's own coordinates and then moved, which keeps a drawing
            // out of the neighbouring cells.
            drawing.clip = toCell.boxAround(drawing.clip.cutTo(crop));
            sheet.drawings.push_back(std::move(drawing));
        }
    }
    write(name, sheet, kSheetWidth / sheet.size.width);
}

void PhotoTour::write(const std::string& name, const Frame& frame, double zoom) {
    const auto pixels = [zoom](double units) {
        return static_cast<int>(std::lround(units * zoom));
    };
    const auto bytes = platform::encodePicture(
        renderer_.capture(frame, {pixels(frame.size.width), pixels(frame.size.height)}),
        platform::PictureFormat::png);
    const auto path = folder_ / (name + ".png");
    if (!bytes || !(std::ofstream(path, std::ios::binary) << *bytes)) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

}  // namespace tour
