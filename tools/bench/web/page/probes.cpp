// The bench's probes in its build of the page: many scene changes when the page asks for them, and
// the game's own work in the slowest frame, which the page reads in milliseconds as the desktop's
// bench reads its own.
#include <emscripten.h>

#include <chrono>
#include <optional>

#include "bench/web/page/scene_walk.hpp"
#include "web/entry/application.hpp"
#include "web/entry/probes.hpp"

namespace web {
namespace {

// The page's one game, known from its first frame on.
Application* probed = nullptr;
std::optional<SceneWalk> walk;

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
