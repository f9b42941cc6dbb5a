// Turns picture files into sprites of about the size at which they are shown. SDL has no mipmaps,
// so a texture much larger than its place on the screen would look jagged.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/render/sprite_cache.hpp"
#include "engine/device/files.hpp"
#include "engine/device/log.hpp"

namespace desktop {

struct PictureRequest {
    std::string_view file;
    /// The part wanted, in the file's own pixels; all of it when absent.
    std::optional<engine::Box> source;
    /// Its size on the screen, in pixels.
    engine::Size shownSize;
};

class PictureLoader {
public:
    PictureLoader(SpriteCache& cache, engine::Files& files, engine::Log& log);

    /// Decodes those that are not in the cache, side by side on the machine's cores.
    void prepare(const std::vector<PictureRequest>& requests);
    /// A picture that cannot be read gives an empty sprite, and is logged the first time.
    SharedSprite load(const PictureRequest& request);

private:
    struct Job;

    Job read(const PictureRequest& request);
    SharedSprite keep(const Job& job);

    SpriteCache& cache_;
    engine::Files& files_;
    engine::Log& log_;
    std::set<std::string> reported_;
};

}  // namespace desktop
