// The pictures of the game's first frame, decoded while its window opens. Each start remembers
// what its first frame showed, and the next start decodes those on the processor's other cores
// before the window and its drawing are there, so that its first frame only has to upload them.
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/system/disk_files.hpp"

namespace desktop {

class FirstPictures {
public:
    /// Starts decoding the pictures that the last start remembered in the cache folder.
    FirstPictures(const std::filesystem::path& resources, const std::filesystem::path& cache,
                  engine::Log& log);

    /// Waits for the decoding, and gives the renderer what it made.
    void handTo(platform::Renderer& renderer);
    /// Remembers the pictures for the next start, unless they are remembered already.
    void remember(const std::vector<platform::PictureRequest>& shown);

private:
    struct Picture {
        std::string file;
        std::optional<engine::Box> source;
        engine::Size shownSize;
        std::optional<platform::Cutout> decoded;
    };

    void decodeSome();

    platform::DiskFiles files_;
    std::vector<Picture> pictures_;
    std::atomic<std::size_t> next_ = 0;
    std::vector<std::jthread> workers_;
};

}  // namespace desktop
