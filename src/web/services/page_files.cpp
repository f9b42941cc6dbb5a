#include "web/services/page_files.hpp"

#include <emscripten.h>

#include "web/entry/places.hpp"

namespace web {
namespace {

// page/storage.js copies the documents folder into IndexedDB, one copy after the other.
EM_JS(void, storeDocuments, (), { Module.page.storeDocuments(); });

}  // namespace

PageFiles::PageFiles(engine::Log& log) : disk_(kResourceFolder, kDocumentFolder, log) {}

std::optional<std::string> PageFiles::read(engine::Folder folder, std::string_view name) {
    return disk_.read(folder, name);
}

bool PageFiles::exists(engine::Folder folder, std::string_view name) {
    return disk_.exists(folder, name);
}

bool PageFiles::write(std::string_view name, std::string_view bytes) {
    if (!disk_.write(name, bytes)) return false;
    storeDocuments();
    return true;
}

}  // namespace web
