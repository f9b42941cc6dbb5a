// Textures of pictures and texts, kept until their memory is wanted for newer ones.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/geometry.hpp"
#include "platform/render/pixels.hpp"
#include "platform/sdl/handles.hpp"

namespace platform {

/// A picture without its clear margins, which would cost memory and drawing time.
struct Cutout {
    static Cutout of(Pixels whole);

    Pixels pixels;
    /// Where the pixels lie, in fractions of the whole picture.
    engine::Box part;
    PixelSize wholeSize;
    bool isOpaque = false;
};

/// A cutout whose pixels have moved into a texture.
struct Sprite {
    /// Null when there is nothing to show.
    Texture texture;
    engine::Box part;
    PixelSize wholeSize;
    bool isOpaque = false;
};

using SharedSprite = std::shared_ptr<const Sprite>;

class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Null when it is not kept.
    SharedSprite find(const std::string& key);
    /// The key must be new.
    SharedSprite add(const std::string& key, const Cutout& cutout);
    /// Forgets the sprite, if it is kept; whoever holds it still may draw it.
    void drop(const std::string& key);
    /// Drops the sprites that nobody holds, the longest unused first, until the rest fit.
    void shrinkTo(std::size_t bytes);

private:
    struct Entry {
        SharedSprite sprite;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };

    SDL_Renderer& renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace platform
