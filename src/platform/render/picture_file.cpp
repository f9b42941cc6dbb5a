#include "platform/render/picture_file.hpp"

#include <SDL_image.h>

namespace platform {
namespace {

constexpr int kJpegQuality = 92;

void premultiply(Pixels& pixels) {
    for (Pixel& pixel : pixels.all()) {
        if (pixel.alpha == 255) continue;
        pixel = {weighted(pixel.blue, pixel.alpha), weighted(pixel.green, pixel.alpha),
                 weighted(pixel.red, pixel.alpha), pixel.alpha};
    }
}

// What the PNG decoder gives for a picture with alpha, in one pass rather than a general blit and
// then a second pass, as this is most of a picture's decoding after the decompression.
void premultiplyFrom(const SDL_Surface& surface, Pixels& pixels) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* from = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        for (Pixel& pixel : pixels.row(y)) {
            const Uint8 alpha = from[3];
            pixel = alpha == 255 ? Pixel{from[2], from[1], from[0], alpha}
                                 : Pixel{weighted(from[2], alpha), weighted(from[1], alpha),
                                         weighted(from[0], alpha), alpha};
            from += 4;
        }
    }
}

}  // namespace

Pixels decodePicture(std::string_view bytes) {
    const Surface decoded(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    return decoded ? pixelsOf(*decoded) : Pixels();
}

Pixels pixelsOf(SDL_Surface& surface) {
    Pixels pixels({surface.w, surface.h});
    if (surface.format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(&surface)) {
        premultiplyFrom(surface, pixels);
        return pixels;
    }
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, surfaceOver(pixels).get(), nullptr);
    premultiply(pixels);
    return pixels;
}

std::optional<std::string> encodePicture(const Pixels& pixels, PictureFormat format) {
    // Room for a picture that does not compress at all, and for the file's headers.
    std::string bytes(pixels.all().size_bytes() * 9 / 8 + 4096, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    const Surface surface = surfaceOver(pixels);
    const int status = format == PictureFormat::png
                           ? IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE)
                           : IMG_SaveJPG_RW(surface.get(), stream.get(), SDL_FALSE, kJpegQuality);
    if (status != 0) return std::nullopt;
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

Surface surfaceOver(const Pixels& pixels) {
    const auto [width, height] = pixels.size();
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(pixels.all().data()), width, height, 32, pixels.pitch(), kPixelFormat));
}

}  // namespace platform
