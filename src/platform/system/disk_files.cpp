/*
 * Reads and writes the files of two folders through POSIX calls. Every name passes locate() first,
 * which refuses one whose steps could lead out of its folder. A write leaves a file alone if it
 * already holds the same bytes; otherwise it fills a draft, renames it over the target and notes
 * the changed paths in unsynced_. Those are flushed to the disk later, when sync() is called.
 */
#include "platform/system/disk_files.hpp"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/lookup.hpp"
#include "platform/system/file_descriptor.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Call it right after the failure, since a later system call may overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Accepts saves/a.txt, but not /a.txt, a/../b, saves/ or an empty name. A zero byte is refused
// because system calls would end the path there and open another name than the one checked.
bool staysInside(const fs::path& name) {
    return name.is_relative() && name.has_filename() &&
           name.native().find('\0') == std::string::npos &&
           std::none_of(name.begin(), name.end(),
                        [](const fs::path& step) { return step == ".."; });
}

/// At most that many of its first bytes.
std::optional<std::string> readAtMost(const fs::path& path, std::size_t length) {
    // Without O_NONBLOCK, opening a pipe of that name would wait for ever.
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    // Asking the open descriptor rather than the path makes sure that the file checked is the one
    // read.
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return {};

    // The size is settled here: a file of 10 bytes gives 4 for a length of 4, and all 10 for npos.
    // If it shrinks meanwhile, read() returns 0 and there is no result.
    std::string bytes(std::min<std::size_t>(status.st_size, length), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return {};
        done += count;
    }
    return bytes;
}

std::optional<std::string> readWhole(const fs::path& path) {
    return readAtMost(path, std::string::npos);
}

std::error_code writeWhole(const fs::path& path, std::string_view bytes) {
    // With O_NOFOLLOW a symbolic link in the draft's place makes the opening fail, instead of
    // emptying the file it points to.
    FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.isOpen()) return lastError();
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return lastError();
        // One call may take only a part: if 6 of 10 bytes are written, the last 4 go into the next
        // round.
        bytes.remove_prefix(count);
    }
    // Closing can report an error that the writes did not, so it counts before the draft may
    // replace anything.
    return file.close() ? std::error_code{} : lastError();
}

std::error_code replace(const fs::path& path, std::string_view bytes) {
    // One name for all drafts of a folder: the next write clears away what a kill left behind.
    const fs::path draft = path.parent_path() / ".saving";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (!error) error = writeWhole(draft, bytes);
    if (!error) fs::rename(draft, path, error);
    // The result of the removal is ignored, so the caller gets the error that stopped the save.
    if (error) ::unlink(draft.c_str());
    return error;
}

}  // namespace

DiskFiles::DiskFiles(fs::path resources, fs::path documents, engine::Log& log)
    : resources_(std::move(resources)), documents_(std::move(documents)), log_(log) {}

std::optional<fs::path> DiskFiles::locate(engine::Folder folder, std::string_view name) const {
    if (!staysInside(name)) return {};
    return (folder == engine::Folder::resources ? resources_ : documents_) / name;
}

std::optional<std::string> DiskFiles::read(engine::Folder folder, std::string_view name) {
    const auto path = locate(folder, name);
    return path ? readWhole(*path) : std::nullopt;
}

std::optional<std::string> DiskFiles::readStart(engine::Folder folder, std::string_view name,
                                                std::size_t length) {
    const auto path = locate(folder, name);
    return path ? readAtMost(*path, length) : std::nullopt;
}

bool DiskFiles::exists(engine::Folder folder, std::string_view name) {
    const auto path = locate(folder, name);
    std::error_code error;
    // With an error code passed in, a path that cannot be examined gives false instead of an
    // exception.
    return path && fs::is_regular_file(*path, error);
}

bool DiskFiles::write(std::string_view name, std::string_view bytes) {
    const auto path = locate(engine::Folder::documents, name);
    if (!path) {
        log_.error(fmt::format("Could not save {}: it is outside the data folder", name));
        return false;
    }
    // A file that cannot be read gives nothing, which differs even from empty bytes, so an empty
    // document is still created.
    if (readWhole(*path) == bytes) return true;
    if (const std::error_code error = replace(*path, bytes)) {
        log_.error(fmt::format("Could not save {}: {}", path->string(), error.message()));
        return false;
    }
    // The rename changed the folder as well, and that folder may itself be new in documents_.
    unsynced_.insert({*path, path->parent_path(), documents_});
    return true;
}

void DiskFiles::sync() {
    // Backwards, so that a file is on the disk before the folder that names it.
    for (const fs::path& path : engine::reversed(unsynced_)) {
        // The set sorts a folder before its contents, docs before docs/a.txt, so the reversed walk
        // meets the file first. A descriptor open for reading is enough for fsync and works for
        // folders too.
        const FileDescriptor file(path, O_RDONLY);
        if (file.isOpen() && ::fsync(file.get()) != 0) {
            const std::error_code error = lastError();
            log_.error(fmt::format("Could not sync {}: {}", path.string(), error.message()));
        }
    }
    unsynced_.clear();
}

}  // namespace platform
