// The page's entry: puts the browser's services together and hands the game to the browser's
// animation frames. The game lives as long as the page, so nothing here ever ends it.

#include <emscripten.h>

#include <optional>

#include "platform/system/console_log.hpp"
#include "web/entry/application.hpp"
#include "web/entry/probes.hpp"
#include "web/services/page_files.hpp"

namespace web {
namespace {

// page/loading.js takes the loading state away, or shows why the game stopped. Once the first
// screen is up, page/resources.js fetches the pictures of the others, and page/pictures.js
// decodes those that frames show.
EM_JS(void, showStarted, (), {
    Module.page.started();
    Module.page.resources.fetchTheRest();
    Module.page.pictures.firstScreenIsUp();
});
// The tests, and any of the page's scripts, find the game's places through the content area, in
// CSS pixels from the page's corner, which only the game can tell.
EM_JS(void, offerContentArea, (), {
    Module.page.contentArea = function() {
        const at = Module.ccall('quillop_content_area', 'number', [], []) >> 2;
        const area = HEAP32.subarray(at, at + 4);
        const canvas = Module.canvas.getBoundingClientRect();
        return new DOMRect(canvas.x + area[0], canvas.y + area[1], area[2], area[3]);
    };
});
EM_JS(void, showFailure, (const char* message), { Module.page.fail(UTF8ToString(message)); });
// The page's address asks for the whole log with ?verbose, as the desktop's --verbose does.
EM_JS(bool, isVerbose, (), { return new URLSearchParams(location.search).has('verbose'); });

struct Page {
    platform::ConsoleLog log{isVerbose()};
    std::optional<Application> application;
    bool hasStarted = false;
};

Page& thePage() {
    static Page page;
    return page;
}

void stop(Page& page, const std::exception& error) {
    page.log.error(error.what());
    showFailure(error.what());
    emscripten_cancel_main_loop();
}

void turn(void* opened) {
    auto& page = *static_cast<Page*>(opened);
    try {
        page.application->turn();
        probeFrame(*page.application);
        // The loading state stays until the first screen has its pictures.
        if (!page.hasStarted && !isAwaitingPictures()) {
            page.hasStarted = true;
            showStarted();
        }
    } catch (const std::exception& error) {
        stop(page, error);
    }
}

}  // namespace
}  // namespace web

// The content area within the canvas: x, y, width and height, good until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const int* quillop_content_area() {
    static int area[4];
    const SDL_Rect rect = web::thePage().application->contentArea();
    area[0] = rect.x;
    area[1] = rect.y;
    area[2] = rect.w;
    area[3] = rect.h;
    return area;
}

int main() {
    web::Page& page = web::thePage();
    try {
        page.application.emplace(page.log);
    } catch (const std::exception& error) {
        page.log.error(error.what());
        web::showFailure(error.what());
        return 1;
    }
    web::offerContentArea();
    // A rate of 0 asks for the browser's animation frames.
    emscripten_set_main_loop_arg(web::turn, &page, 0, false);
    return 0;
}
