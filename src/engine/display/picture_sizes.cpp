/*
 * Reads a picture's size from its header and remembers it by file name. `check` makes an empty
 * entry, which `naturalSize` fills when first asked.
 */
#include "engine/display/picture_sizes.hpp"

#include "engine/device/files.hpp"
#include "engine/device/log.hpp"

namespace engine {

std::optional<Size> pngSize(std::string_view header) {
    constexpr std::size_t kChunkAt = 12, kWidthAt = 16, kHeightAt = 20;
    // The length comes first, as the reads below need all 24 bytes.
    if (header.size() < kPngHeaderLength || !header.starts_with("\x89PNG") ||
        header.substr(kChunkAt, 4) != "IHDR") {
        return std::nullopt;
    }
    const auto bigEndian = [&](std::size_t at) {
        double value = 0;
        // The bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300.
        for (const unsigned char byte : header.substr(at, 4)) value = value * 256 + byte;
        return value;
    };
    return Size{bigEndian(kWidthAt), bigEndian(kHeightAt)};
}

void PictureSizes::check(const std::string& file) {
    if (!file.empty() && known_.try_emplace(file).second &&
        !files_.exists(Folder::resources, file)) {
        log_.error("Missing picture: " + file);
    }
}

Size PictureSizes::naturalSize(const std::string& file) {
    check(file);
    auto& size = known_[file];
    if (!size) {
        const auto header = files_.readStart(Folder::resources, file, kPngHeaderLength);
        // An unreadable file is stored as a zero size, so it is not read again.
        size = pngSize(header.value_or("")).value_or(Size{});
    }
    return *size;
}

}  // namespace engine
