// Lays pictures side by side on paper, all at one height: the README's strip of screenshots, or a
// sheet that compares one screen on several content areas.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/render/picture_file.hpp"

namespace {

constexpr platform::Pixel kPaper{.blue = 0xf0, .green = 0xfa, .red = 0xff, .alpha = 255};

// Reads the whole file into memory before decoding it. An empty picture counts as a failure, and
// the exception names the path.
platform::Pixels load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    platform::Pixels pixels = platform::decodePicture(bytes.str());
    if (pixels.isEmpty()) throw std::runtime_error("Cannot read " + path);
    return pixels;
}

// The crop must hold four numbers: left, top, width and height. It is cut to the picture, so
// 100,100,500,500 on a picture of 400x300 gives the 300x200 that lie inside.
platform::Pixels cropped(const platform::Pixels& pixels, const std::vector<int>& crop) {
    const SDL_Rect wanted{crop[0], crop[1], crop[2], crop[3]}, bounds = pixels.bounds();
    SDL_Rect area;
    if (!SDL_IntersectRect(&wanted, &bounds, &area))
        throw std::runtime_error("Nothing inside the crop");
    return pixels.cut(area);
}

// Keeps the proportions: 500x800 at height 480 becomes 300x480. The 1.0 makes the sum a
// floating-point one, so that the width is rounded and not cut off.
platform::Pixels atHeight(const platform::Pixels& pixels, int height) {
    const auto [width, from] = pixels.size();
    return pixels.resized({static_cast<int>(std::lround(1.0 * width * height / from)), height});
}

// Copies row by row without clipping, so the sheet must have room for the picture at left and top.
void place(const platform::Pixels& picture, platform::Pixels& sheet, int left, int top) {
    for (int y = 0; y < picture.size().height; ++y) {
        std::ranges::copy(picture.row(y), sheet.row(top + y).begin() + left);
    }
}

platform::Pixels strip(const std::vector<std::string>& paths, const std::vector<int>& crop,
                       int height, int gap) {
    std::vector<platform::Pixels> pictures;
    // One gap stands at the left edge and one after each picture. Two pictures 300 wide with a gap
    // of 12 make 12 + 312 + 312 = 636.
    int width = gap;
    for (const std::string& path : paths) {
        platform::Pixels picture = load(path);
        if (!crop.empty()) picture = cropped(picture, crop);
        // The scaled pictures are kept until the sheet exists, because its width is known only
        // after the last one.
        pictures.push_back(atHeight(picture, height));
        width += pictures.back().size().width + gap;
    }
    platform::Pixels sheet({width, height + 2 * gap});
    std::ranges::fill(sheet.all(), kPaper);
    // Follows the same sum as the width above; if the two differed, the last picture could run
    // over the edge of its rows.
    int left = gap;
    for (const platform::Pixels& picture : pictures) {
        place(picture, sheet, left, gap);
        left += picture.size().width + gap;
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::vector<std::string> in;
    std::vector<int> crop;
    int height = 480, gap = 12;

    CLI::App cli("Lays PNG pictures side by side at one height.");
    cli.add_option("OUT", out, "The PNG to write")->required();
    cli.add_option("IN", in, "The pictures, left to right")->required()->check(CLI::ExistingFile);
    cli.add_option("--height", height, "Height of each picture, in pixels")
        ->check(CLI::Range(16, 4000));
    cli.add_option("--gap", gap, "Paper around and between the pictures, in pixels")
        ->check(CLI::Range(0, 200));
    // Takes exactly four numbers or, without the option, leaves the list empty, which means no
    // crop.
    cli.add_option("--crop", crop, "Cut each picture first to X,Y,WIDTH,HEIGHT, in its pixels")
        ->expected(4)
        ->delimiter(',');
    CLI11_PARSE(cli, argc, argv);

    try {
        const auto bytes =
            platform::encodePicture(strip(in, crop, height, gap), platform::PictureFormat::png);
        // The null check comes first, so a failed encoding leaves an existing OUT untouched.
        if (!bytes || !(std::ofstream(out, std::ios::binary) << *bytes)) {
            throw std::runtime_error("Cannot write " + out);
        }
    } catch (const std::exception& error) {
        std::cerr << "strip: " << error.what() << '\n';
        return 1;
    }
}
