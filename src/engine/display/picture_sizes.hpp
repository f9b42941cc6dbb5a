// Knows which picture files exist and how large they are, without decoding any.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/geometry.hpp"

namespace engine {

class Files;
class Log;

/// How many of a PNG file's first bytes tell its size. The browser's build reads the number from
/// this line, for the first bytes that its page keeps of each picture.
inline constexpr std::size_t kPngHeaderLength = 24;
/// The size in pixels that a PNG file's first bytes give; nothing when they are no PNG's.
std::optional<Size> pngSize(std::string_view header);

class PictureSizes {
public:
    PictureSizes(Files& files, Log& log) : files_(files), log_(log) {}

    /// Names a missing file in the log, once.
    void check(const std::string& file);
    /// The size of a PNG file in pixels; zero when it is missing.
    Size naturalSize(const std::string& file);

private:
    Files& files_;
    Log& log_;
    std::unordered_map<std::string, std::optional<Size>> known_;
};

}  // namespace engine
