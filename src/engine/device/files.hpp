// The two folders that a game may use.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Folder {
    resources,  ///< Shipped with the game; read-only.
    documents,  ///< The player's saved files.
};

/// Names are relative and use "/". A name that leads outside its folder names no file.
class Files {
public:
    virtual ~Files() = default;

    virtual std::optional<std::string> read(Folder folder, std::string_view name) = 0;
    virtual bool exists(Folder folder, std::string_view name) = 0;

    /// The first bytes of a file, at most that many, which for a picture tell its size. Where
    /// resources come over a network, they are known before the rest of the file has arrived.
    virtual std::optional<std::string> readStart(Folder folder, std::string_view name,
                                                 std::size_t length) {
        auto bytes = read(folder, name);
        if (bytes) bytes->resize(std::min(bytes->size(), length));
        return bytes;
    }
    /// True for a resource that cannot be read yet but is on its way, and so may be read on a
    /// later frame: reading it asked for it. On a disk every resource is at hand at once.
    virtual bool isArriving(Folder, std::string_view) { return false; }

    /// Replaces a document, all or nothing, without waiting for the disk. Bytes that are already
    /// there are not written again. A failure is logged and leaves the old file.
    virtual bool write(std::string_view name, std::string_view bytes) = 0;

    /// Waits until everything written so far is on the disk.
    virtual void sync() = 0;
};

}  // namespace engine
