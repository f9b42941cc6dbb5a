#include "platform/render/bands.hpp"

#include <algorithm>

#include "platform/render/picture_file.hpp"

namespace platform {
namespace {

// Over the bands, so that they read as the scene's surroundings rather than as more of it.
constexpr SDL_Color kWash{255, 255, 255, 70};
// How far into the content its edge's colours are taken from, as a share of its width or height.
constexpr int kEdgeShare = 32;
// How many patches of colour a band shows along its length.
constexpr int kPatches = 12;
// Enough targets for a few sizes of window; past that they are made again.
constexpr std::size_t kMostTargets = 64;
// How many frames the bands' colours are kept before they are taken from the content again.
constexpr int kFramesPerTaking = 15;

struct Band {
    /// Of the content's picture: the part along the edge that the band lies beside.
    SDL_Rect edge;
    /// Of the window.
    SDL_Rect place;
    /// Its colours change along its height, else along its width.
    bool isUpright;
};

}  // namespace

void Bands::draw(SDL_Texture& content, const SDL_Rect& area, PixelSize window) {
    const int right = area.x + area.w;
    const int bottom = area.y + area.h;
    const int across = std::max(1, area.w / kEdgeShare);
    const int down = std::max(1, area.h / kEdgeShare);
    const Band bands[] = {
        {{0, 0, across, area.h}, {0, area.y, area.x, area.h}, true},
        {{area.w - across, 0, across, area.h}, {right, area.y, window.width - right, area.h}, true},
        {{0, 0, area.w, down}, {area.x, 0, area.w, area.y}, false},
        {{0, area.h - down, area.w, down}, {area.x, bottom, area.w, window.height - bottom}, false},
    };
    SDL_Texture* const screen = SDL_GetRenderTarget(&renderer_);
    // A corner that no band covers, where rounding leaves one.
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    SDL_BlendMode blend;
    SDL_GetRenderDrawBlendMode(&renderer_, &blend);
    const bool isTaking = !SDL_RectEquals(&area, &area_) || ++framesSinceTaken_ >= kFramesPerTaking;
    if (isTaking) {
        area_ = area;
        framesSinceTaken_ = 0;
        if (targets_.size() > kMostTargets) targets_.clear();
    }
    for (int i = 0; i < 4; ++i) {
        const Band& band = bands[i];
        if (band.place.w <= 0 || band.place.h <= 0) continue;
        if (isTaking || !colours_[i]) {
            const PixelSize least =
                band.isUpright ? PixelSize{1, kPatches} : PixelSize{kPatches, 1};
            colours_[i] = &shrink(content, band.edge, least, i);
            SDL_SetRenderTarget(&renderer_, screen);
        }
        SDL_RenderCopy(&renderer_, colours_[i], nullptr, &band.place);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&renderer_, kWash.r, kWash.g, kWash.b, kWash.a);
        SDL_RenderFillRect(&renderer_, &band.place);
        SDL_SetRenderDrawBlendMode(&renderer_, blend);
    }
}

// Each step takes the average of two by two pixels, where linear filtering meets their corner, so
// that no stray pixel of the edge stands out in the band.
SDL_Texture& Bands::shrink(SDL_Texture& texture, SDL_Rect part, PixelSize least, int band) {
    SDL_ScaleMode mode;
    SDL_BlendMode blend;
    SDL_GetTextureScaleMode(&texture, &mode);
    SDL_GetTextureBlendMode(&texture, &blend);
    SDL_SetTextureScaleMode(&texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
    SDL_Texture* from = &texture;
    do {
        const PixelSize size{std::max(least.width, (part.w + 1) / 2),
                             std::max(least.height, (part.h + 1) / 2)};
        SDL_Texture& to = target(band, size);
        SDL_SetRenderTarget(&renderer_, &to);
        SDL_RenderCopy(&renderer_, from, &part, nullptr);
        from = &to;
        part = {0, 0, size.width, size.height};
    } while (part.w > least.width || part.h > least.height);
    SDL_SetTextureScaleMode(&texture, mode);
    SDL_SetTextureBlendMode(&texture, blend);
    return *from;
}

SDL_Texture& Bands::target(int band, PixelSize size) {
    Texture& made = targets_[{band, size.width, size.height}];
    if (!made) {
        made = Texture(SDL_CreateTexture(&renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET,
                                         size.width, size.height));
        if (!made) throw SdlError("Cannot make a texture for the bands");
        SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_NONE);
    }
    return *made;
}

}  // namespace platform
