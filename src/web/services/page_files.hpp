// The game's two folders in a browser. The resources come from the package that the page loaded;
// the documents folder is the page's copy of what IndexedDB holds, and every save is handed to the
// page to store there at once.
#pragma once

#include "platform/system/disk_files.hpp"

namespace web {

class PageFiles : public engine::Files {
public:
    explicit PageFiles(engine::Log& log);

    std::optional<std::string> read(engine::Folder folder, std::string_view name) override;
    bool exists(engine::Folder folder, std::string_view name) override;
    bool write(std::string_view name, std::string_view bytes) override;
    /// Storing is the browser's to finish: the page can only have asked for it, as it does after
    /// every write.
    void sync() override {}

private:
    platform::DiskFiles disk_;
};

}  // namespace web
