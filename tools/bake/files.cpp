/*
 * Reads and writes whole files as raw bytes and keeps one folder equal to another. Here mirror
 * ties the rest together: it lists the original, deletes from the copy what is not on that list,
 * then writes each file, and the disk is touched only where the bytes differ.
 */
#include "bake/files.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& file, const std::string& bytes) {
    if (fs::exists(file) && readFile(file) == bytes) return;
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushed here because the destructor would swallow a late write error.
    if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

Paths filesUnder(const fs::path& folder) {
    Paths files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
    }
    return files;
}

void keepOnly(const fs::path& folder, const Paths& kept) {
    // The list is complete before the first removal, so no directory is changed while it is being
    // walked.
    for (const auto& file : filesUnder(folder)) {
        if (!kept.contains(file)) fs::remove(folder / file);
    }
}

void mirror(const fs::path& original, const fs::path& copy) {
    const Paths files = filesUnder(original);
    keepOnly(copy, files);
    for (const auto& file : files) writeFile(copy / file, readFile(original / file));
}

}  // namespace bake
