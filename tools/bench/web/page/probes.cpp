// The bench's probes in its build of the page: many scene changes when the page asks for them, and
// the game's own work in the slowest frame, which the page reads in milliseconds as the desktop's
// bench reads its own.
#include <emscripten.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>

#include "bench/web/page/scene_walk.hpp"
#include "platform/render/decoding_files.hpp"
#include "platform/render/picture_file.hpp"
#include "web/entry/application.hpp"
#include "web/entry/probes.hpp"

namespace web {
namespace {

// The page's one game, known from its first frame on.
Application* probed = nullptr;
std::optional<SceneWalk> walk;
// The last picture that the page had the game decode, until the next.
platform::Pixels decoded;

}  // namespace

void probeFrame(Application& application) {
    if (!walk) {
        probed = &application;
        walk.emplace(application.game(), application.loop());
    }
    walk->take();
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE double takeSlowestFrame() {
    if (!web::probed) return 0;
    const engine::Duration slowest = web::probed->loop().takeSlowestFrame();
    return std::chrono::duration<double, std::milli>(slowest).count();
}

// The game's own decoding of a picture in the file system, for the tests that hold the page's to
// it: its pixels as the game keeps them once made as wanted (page/pictures.js), or null when it
// cannot be decoded or nothing of it is wanted. decodedWidth and decodedHeight give their size.
// A negative width stands for the whole picture.
extern "C" EMSCRIPTEN_KEEPALIVE const platform::Pixel* decodeAsTheGame(const char* path, int x,
                                                                       int y, int width, int height,
                                                                       int mostWidth,
                                                                       int mostHeight) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    platform::DecodingFiles::Want want{.size = {mostWidth, mostHeight}};
    if (width >= 0) want.area = SDL_Rect{x, y, width, height};
    web::decoded = platform::madeAsWanted(platform::decodePicture(bytes), want);
    return web::decoded.isEmpty() ? nullptr : web::decoded.all().data();
}

extern "C" EMSCRIPTEN_KEEPALIVE int decodedWidth() {
    return web::decoded.size().width;
}

extern "C" EMSCRIPTEN_KEEPALIVE int decodedHeight() {
    return web::decoded.size().height;
}
