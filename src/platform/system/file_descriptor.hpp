// An open file of the operating system that closes itself.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace platform {

class FileDescriptor {
public:
    /// Programs that the game starts do not inherit it. On failure `errno` tells why.
    FileDescriptor(const std::filesystem::path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
    ~FileDescriptor() { close(); }

    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    /// Some file systems report a failed write only here.
    bool close() { return isOpen() && ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    static constexpr mode_t kNewFileMode = 0666;

    int descriptor_;
};

}  // namespace platform
