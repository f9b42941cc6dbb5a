#include "bench/web/page/scene_walk.hpp"

#include <emscripten.h>

#include "game/data/rooms.hpp"
#include "game/utility/app.hpp"

namespace web {
namespace {

constexpr int kReportEvery = 100;
// A picture at every quarter of a second of the slide, as a player would see some of them.
constexpr int kStepsBetweenPictures = 15;

int asked = 0;

EM_JS(void, reportHeap, (int done), {
    (Module.page.sceneChanges = Module.page.sceneChanges || []).push([ done, HEAP8.length ]);
});

}  // namespace

void SceneWalk::take() {
    if (done_ >= asked) return;
    ++done_;
    const game::RoomInfo& room = game::kRooms[done_ % game::kRooms.size()];
    game_.app().changeScene(room.scene, game::slideLeft());
    engine::Stage& stage = game_.stage();
    for (int steps = 1; stage.scenes.isChanging(); ++steps) {
        stage.advance(engine::Stage::kStep);
        if (steps % kStepsBetweenPictures == 0) loop_.draw();
    }
    if (done_ % kReportEvery == 0 || done_ == asked) reportHeap(done_);
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void changeScenes(int count) {
    web::asked += count;
}
