// The game's two folders, on disk.
#pragma once

#include <filesystem>
#include <set>

#include "engine/device/files.hpp"
#include "engine/device/log.hpp"

namespace platform {

/// A document is written beside its file and renamed over it, so a kill at any moment leaves the
/// old bytes or the new ones. Folders are made when the first file goes into them.
class DiskFiles : public engine::Files {
public:
    DiskFiles(std::filesystem::path resources, std::filesystem::path documents, engine::Log& log);

    std::optional<std::string> read(engine::Folder folder, std::string_view name) override;
    std::optional<std::string> readStart(engine::Folder folder, std::string_view name,
                                         std::size_t length) override;
    bool exists(engine::Folder folder, std::string_view name) override;
    bool write(std::string_view name, std::string_view bytes) override;
    void sync() override;

    /// Where a file lies, for libraries that open it themselves. Nothing when the name leads
    /// outside its folder.
    std::optional<std::filesystem::path> locate(engine::Folder folder, std::string_view name) const;

private:
    std::filesystem::path resources_;
    std::filesystem::path documents_;
    engine::Log& log_;
    /// Files and folders changed since the last sync.
    std::set<std::filesystem::path> unsynced_;
};

}  // namespace platform
