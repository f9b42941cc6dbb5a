// Renders one job into its files: the picture, its double-size copy and its thumbnail.
#pragma once

#include <filesystem>
#include <string>

#include "bake/bitmap.hpp"
#include "bake/drawing.hpp"
#include "bake/files.hpp"
#include "bake/picture.hpp"

namespace bake {

/// Every file that the job writes, under assets/images/.
Paths filesOf(const Picture& picture);

class Rendering {
public:
    Rendering(const Picture& picture, const Palettes& palettes);

    /// Changes whenever the pixels could.
    std::string fingerprint() const;
    void writeTo(const std::filesystem::path& imagesFolder) const;

private:
    void writeHires(const Canvas& canvas, const std::filesystem::path& file) const;
    void writeThumbnail(const engine::Box& drawn, const std::filesystem::path& file) const;

    const Picture& picture_;
    Drawing drawing_;
    Canvas canvas_;
};

}  // namespace bake
