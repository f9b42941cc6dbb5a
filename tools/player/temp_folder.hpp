// A fresh folder that goes, with everything in it, when its owner does.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace player {

// The folder exists from the end of the constructor to the destructor, and path_ is set only once
// mkdtemp has succeeded.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "quillop-XXXXXX";
        // mkdtemp writes over the six X's in name itself, so it needs a writable buffer, and it
        // creates the folder.
        if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        path_ = name;
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Empty when there is no such file.
    std::string read(std::string_view name) const {
        std::ostringstream bytes;
        // A file that didn't open yields no characters, so the result is empty.
        bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
        return bytes.str();
    }

    void write(std::string_view name, std::string_view bytes) const {
        // An ofstream creates no folders, so a name such as "a/b.txt" needs "a" made first.
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

}  // namespace player
