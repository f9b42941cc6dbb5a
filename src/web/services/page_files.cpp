#include "web/services/page_files.hpp"

#include <emscripten.h>

#include <array>

#include "web/services/places.hpp"

namespace web {
namespace {

// page/storage.js puts the saved file into IndexedDB at once. Whether that gets through is known
// only later; what it knows now is whether the browser has been keeping the saves.
EM_JS(bool, storeDocument, (const char* name),
      { return Module.page.saves.store(UTF8ToString(name)); });

// page/resources.js knows which files are still away.
EM_JS(bool, wantFile, (const char* name),
      { return Module.page.resources.want(UTF8ToString(name)); });
EM_JS(bool, isFileAway, (const char* name),
      { return Module.page.resources.isAway(UTF8ToString(name)); });
EM_JS(int, pictureHeader, (const char* name, char* bytes, int length),
      { return Module.page.resources.copyHeader(UTF8ToString(name), bytes, length); });
EM_JS(bool, isAwaitingAny, (),
      { return Module.page.resources.isAwaited() || Module.page.pictures.isAwaited(); });
EM_JS(bool, takeArrival, (), {
    const hasArrived = Module.page.resources.takeArrival();
    return Module.page.pictures.takeDecoded() || hasArrived;
});

// page/pictures.js decodes the pictures in its workers, makes them as wanted there, and keeps
// their pixels until taken. A want goes as its six numbers (`wanted`).
EM_JS(int, decodedState, (const char* name, const int* want, bool isShown), {
    const wanted = HEAP32.subarray(want >> 2, (want >> 2) + 6);
    return Module.page.pictures.state(UTF8ToString(name), wanted, isShown);
});
EM_JS(bool, decodeInPage, (const char* name, const int* want), {
    const wanted = HEAP32.subarray(want >> 2, (want >> 2) + 6);
    return Module.page.pictures.decodeAhead(UTF8ToString(name), wanted);
});
EM_JS(void, decodedSize, (const char* name, const int* want, int* size), {
    const wanted = HEAP32.subarray(want >> 2, (want >> 2) + 6);
    HEAP32.set(Module.page.pictures.size(UTF8ToString(name), wanted), size >> 2);
});
EM_JS(void, takePixels, (const char* name, const int* want, void* at), {
    const wanted = HEAP32.subarray(want >> 2, (want >> 2) + 6);
    HEAPU8.set(Module.page.pictures.take(UTF8ToString(name), wanted), at);
});

/// The area's corner and size, with a negative width for all of the picture, then the largest
/// size.
std::array<int, 6> wanted(const platform::DecodingFiles::Want& want) {
    const SDL_Rect area = want.area.value_or(SDL_Rect{0, 0, -1, -1});
    return {area.x, area.y, area.w, area.h, want.size.width, want.size.height};
}

bool isResource(engine::Folder folder) {
    return folder == engine::Folder::resources;
}

}  // namespace

PageFiles::PageFiles(engine::Log& log) : disk_(kResourceFolder, kDocumentFolder, log) {}

std::optional<std::string> PageFiles::read(engine::Folder folder, std::string_view name) {
    if (isResource(folder) && wantFile(std::string(name).c_str())) return std::nullopt;
    return disk_.read(folder, name);
}

std::optional<std::string> PageFiles::readStart(engine::Folder folder, std::string_view name,
                                                std::size_t length) {
    if (isResource(folder)) {
        std::string bytes(length, '\0');
        const int count =
            pictureHeader(std::string(name).c_str(), bytes.data(), static_cast<int>(length));
        if (count >= 0) {
            bytes.resize(count);
            return bytes;
        }
    }
    return disk_.readStart(folder, name, length);
}

bool PageFiles::exists(engine::Folder folder, std::string_view name) {
    return isArriving(folder, name) || disk_.exists(folder, name);
}

bool PageFiles::isArriving(engine::Folder folder, std::string_view name) {
    return isResource(folder) && isFileAway(std::string(name).c_str());
}

bool PageFiles::write(std::string_view name, std::string_view bytes) {
    if (!disk_.write(name, bytes)) return false;
    return storeDocument(std::string(name).c_str());
}

platform::DecodingFiles::Decoded PageFiles::takeDecoded(std::string_view name, bool isShown,
                                                        const Want& want) {
    // As a read does, which tells the page what the game wants, and fetches a file that is away.
    const std::string file(name);
    if (wantFile(file.c_str())) return {};
    const auto numbers = wanted(want);
    const auto state = static_cast<State>(decodedState(file.c_str(), numbers.data(), isShown));
    if (state != State::ready) return {.state = state};
    int size[2] = {};
    decodedSize(file.c_str(), numbers.data(), size);
    platform::Pixels pixels({size[0], size[1]});
    takePixels(file.c_str(), numbers.data(), pixels.all().data());
    return {.state = state, .pixels = std::move(pixels)};
}

bool PageFiles::decodeAhead(std::string_view name, const Want& want) {
    return decodeInPage(std::string(name).c_str(), wanted(want).data());
}

bool isAwaitingPictures() {
    return isAwaitingAny();
}

bool hasPictureArrived() {
    return takeArrival();
}

}  // namespace web
