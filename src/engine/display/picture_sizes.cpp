#include "engine/display/picture_sizes.hpp"

#include "engine/device/files.hpp"
#include "engine/device/log.hpp"

namespace engine {
namespace {

constexpr std::size_t kHeaderLength = 24;

Size pngSize(std::string_view bytes) {
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
    if (bytes.size() < kHeaderLength || !bytes.starts_with("\x89PNG")) return {};
    const auto bigEndian = [&](std::size_t at) {
        double value = 0;
        for (const unsigned char byte : bytes.substr(at, 4)) value = value * 256 + byte;
        return value;
    };
    return {bigEndian(kWidthAt), bigEndian(kHeightAt)};
}

}  // namespace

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
        size = pngSize(files_.readStart(Folder::resources, file, kHeaderLength).value_or(""));
    }
    return *size;
}

}  // namespace engine
