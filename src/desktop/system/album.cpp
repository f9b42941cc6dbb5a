/*
 * Saves a picture under the local time, trying numbered names until one is free. Success needs a
 * full write and a clean close; otherwise the error is logged and the partial file removed.
 */
#include "desktop/system/album.hpp"

#include <fmt/chrono.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace desktop {

bool Album::add(std::string_view jpeg) {
    std::error_code ignored;  // Opening the file tells what is wrong.
    std::filesystem::create_directories(folder_, ignored);
    const std::string moment = fmt::format("{:%Y-%m-%d %H.%M.%S}", fmt::localtime(clock_.now()));

    std::filesystem::path path = folder_ / fmt::format("Quillop {}.jpg", moment);
    std::FILE* file = nullptr;
    // The "x" makes fopen fail with EEXIST rather than empty an existing file, so a second picture
    // within one second gets " (2)". Any other error ends the loop with no file.
    for (int copy = 2; !(file = std::fopen(path.c_str(), "wxe")) && errno == EEXIST; ++copy) {
        path = folder_ / fmt::format("Quillop {} ({}).jpg", moment, copy);
    }
    const bool isWritten = file && std::fwrite(jpeg.data(), 1, jpeg.size(), file) == jpeg.size();
    // Closing flushes the buffer and may be the first step to notice a full disk. It stands before
    // isWritten so that the file is closed after a failed write too.
    if (file && std::fclose(file) == 0 && isWritten) return true;

    log_.error(fmt::format("Could not save {}: {}", path.string(), std::strerror(errno)));
    if (file) std::filesystem::remove(path, ignored);
    return false;
}

}  // namespace desktop
