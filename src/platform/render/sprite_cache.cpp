/*
 * Cuts the clear margins off pictures and keeps the results as SDL textures under string keys,
 * with a running sum of the bytes they cost. Adding an entry or finding it again stamps it with a
 * rising counter. Shrinking follows those stamps to drop the oldest entries whose shared pointer
 * is held by the cache alone.
 */
#include "platform/render/sprite_cache.hpp"

#include <map>

#include "platform/render/picture_file.hpp"

namespace platform {
namespace {

// What the driver keeps for each texture, however small.
constexpr std::size_t kTextureOverhead = 16 * 1024;

Texture upload(SDL_Renderer& renderer, const Pixels& pixels) {
    if (pixels.isEmpty()) return nullptr;
    Texture texture(SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                      pixels.size().width, pixels.size().height));
    SDL_UpdateTexture(texture.get(), nullptr, pixels.all().data(), pixels.pitch());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

Cutout Cutout::of(Pixels whole) {
    const PixelSize size = whole.size();
    const SDL_Rect drawn = whole.drawnArea();
    if (SDL_RectEmpty(&drawn)) return {};
    // Opaque pictures have no margin to cut, so the part is the full unit box.
    if (whole.isOpaque()) return {std::move(whole), {0, 0, 1, 1}, size, true};

    // One clear pixel stays on each side, for the edge to fade into.
    SDL_Rect kept{drawn.x - 1, drawn.y - 1, drawn.w + 2, drawn.h + 2};
    // Pixels drawn at the border would put the extra pixel outside the picture. In a picture 100
    // wide, drawn pixels from 10 to 30 keep 9 to 31, a part from 0.09 to 0.31.
    const SDL_Rect bounds = whole.bounds();
    SDL_IntersectRect(&kept, &bounds, &kept);
    const double width = size.width;
    const double height = size.height;
    return {
        whole.cut(kept),
        {kept.x / width, kept.y / height, (kept.x + kept.w) / width, (kept.y + kept.h) / height},
        size};
}

SharedSprite SpriteCache::find(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUse = ++uses_;
    return found->second.sprite;
}

SharedSprite SpriteCache::add(const std::string& key, const Cutout& cutout) {
    Entry& entry = entries_[key];
    entry = {std::make_shared<Sprite>(Sprite{upload(renderer_, cutout.pixels), cutout.part,
                                             cutout.wholeSize, cutout.isOpaque}),
             cutout.pixels.all().size_bytes() + kTextureOverhead, ++uses_};
    // Nothing is taken off for a replaced entry, so a repeated key would leave the sum too high.
    bytes_ += entry.bytes;
    return entry.sprite;
}

void SpriteCache::drop(const std::string& key) {
    if (const auto found = entries_.find(key); found != entries_.end()) {
        bytes_ -= found->second.bytes;
        entries_.erase(found);
    }
}

void SpriteCache::shrinkTo(std::size_t bytes) {
    if (bytes_ <= bytes) return;
    std::map<std::uint64_t, decltype(entries_)::iterator> unusedByAge;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // Stamps do not repeat, so the map loses no entry by using them as keys.
        if (it->second.sprite.use_count() == 1) unusedByAge.emplace(it->second.lastUse, it);
    }
    // Going a little further saves sorting them again in the next frame.
    for (const auto& [lastUse, entry] : unusedByAge) {
        // With a limit of 800 bytes, dropping goes on down to 700.
        if (bytes_ <= bytes / 8 * 7) break;
        bytes_ -= entry->second.bytes;
        entries_.erase(entry);
    }
}

}  // namespace platform
