// Where the page puts the game's two folders in emscripten's file system. page/storage.js and the
// resource package name the same ones.
#pragma once

#include <filesystem>

namespace web {

inline const std::filesystem::path kResourceFolder = "/resources";
inline const std::filesystem::path kDocumentFolder = "/documents";

}  // namespace web
