/*
 * Checks that pictures become premultiplied pixels with the right rounding, whichever channel
 * order they start from. A one-row surface holds one pixel per case; it is converted directly and
 * also by way of a PNG in memory, and both results must equal the table.
 */
#include "platform/render/picture_file.hpp"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <array>

namespace platform {
namespace {

struct Case {
    std::array<Uint8, 4> rgba;
    // In the order blue, green, red, alpha, each colour times alpha / 255 and rounded to the
    // nearest: 200 at alpha 128 gives 100.4, so 100; at alpha 1, 254 becomes 1 and 127 becomes 0.
    Pixel premultiplied;
};

// Opaque, see-through, clear, and the roundings between.
constexpr Case kCases[] = {
    {{200, 100, 50, 255}, {50, 100, 200, 255}}, {{200, 100, 50, 128}, {25, 50, 100, 128}},
    {{255, 255, 255, 0}, {0, 0, 0, 0}},         {{1, 254, 127, 1}, {0, 1, 0, 1}},
    {{255, 0, 3, 254}, {3, 0, 254, 254}},
};

Surface surfaceOf(SDL_PixelFormatEnum format) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, std::size(kCases), 1, 32, format));
    // One Uint32 per pixel holds because the format has 32 bits, and with a single row the pitch
    // plays no part.
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (const auto& [rgba, premultiplied] : kCases) {
        *pixels++ = SDL_MapRGBA(surface->format, rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    return surface;
}

std::string pngOf(SDL_Surface& surface) {
    // The stream can't grow this buffer, so it has to hold the whole PNG; it is cut to length
    // afterwards.
    std::string bytes(4096, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // SDL_FALSE keeps the stream open: its position gives the length below, and its owner closes
    // it.
    EXPECT_EQ(IMG_SavePNG_RW(&surface, stream.get(), SDL_FALSE), 0);
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

// A PNG with alpha decodes by a way of its own; every layout comes out the same, premultiplied.
TEST(PictureFile, DecodesEveryLayoutPremultiplied) {
    for (const SDL_PixelFormatEnum format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
        Surface surface = surfaceOf(format);
        for (const Pixels& pixels : {pixelsOf(*surface), decodePicture(pngOf(*surface))}) {
            // Has to stop the test on a mismatch, as the loop indexes kCases by the picture's
            // width.
            ASSERT_EQ(pixels.size(), (PixelSize{static_cast<int>(std::size(kCases)), 1}));
            for (int x = 0; x < pixels.size().width; ++x) {
                EXPECT_EQ(pixels.row(0)[x], kCases[x].premultiplied)
                    << SDL_GetPixelFormatName(format) << ", pixel " << x;
            }
        }
    }
}

}  // namespace
}  // namespace platform
