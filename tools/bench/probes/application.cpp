// The game as players run it: its own start-up, window, sound and loop.

#include "desktop/entry/application.hpp"

#include <thread>

#include "bench/gauges.hpp"
#include "bench/probes.hpp"
#include "platform/system/console_log.hpp"
#include "tour/stops.hpp"

namespace bench {
namespace {

using namespace game;

/// Keeps the game from leaving reminders on the desktop.
struct IdleLauncher : desktop::Launcher {
    bool run(const desktop::Command&, std::stop_token) override { return true; }
};

constexpr platform::PixelSize kWindow{500, 800};

struct Run {
    explicit Run(const std::filesystem::path& saves)
        : application({.dataFolder = saves, .window = {kWindow}, .seed = 1}, launcher, log) {}

    void leaveAlone(std::chrono::milliseconds time) {
        const double end = nowMs() + time.count();
        while (nowMs() < end) application.loop().turn();
    }

    /// Far faster than it takes, with a picture at every quarter of a second.
    void slideTo(const RoomInfo& room) {
        application.game().app().changeScene(room.scene, slideLeft());
        Stage& stage = application.game().stage();
        for (int steps = 1; stage.scenes.isChanging(); ++steps) {
            stage.advance(Stage::kStep);
            if (steps % 15 == 0) application.loop().draw();
        }
    }

    /// Taps the place, given in fractions of the game's content, with the mouse, and lets the
    /// game run for that long after.
    void tap(engine::Vec2 place, std::chrono::milliseconds then) {
        const SDL_Rect area = platform::letterbox(application.game().stage().size(), kWindow);
        const auto x = static_cast<Sint32>(area.x + place.x * area.w);
        const auto y = static_cast<Sint32>(area.y + place.y * area.h);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
            SDL_PushEvent(&event);
        }
        leaveAlone(then);
    }

    IdleLauncher launcher;
    platform::ConsoleLog log{false};
    desktop::Application application;
};

class WindowTour : public tour::Tour {
public:
    explicit WindowTour(platform::Renderer& renderer)
        : Tour({.fonts = &renderer.fonts()}), renderer_(renderer) {}

    void shoot(const std::string&) override { renderer_.present(view()); }
    void shootSheet(const std::string&, const std::vector<Frame>& frames, Box, int) override {
        for (const Frame& frame : frames) renderer_.present(frame);
    }

private:
    platform::Renderer& renderer_;
};

// Places in fractions of the content area, as the browser's bench taps them.
constexpr Vec2 kRightArrow{0.92, 0.495};
constexpr Vec2 kRoomButton{0.125, 0.925};
constexpr Vec2 kShopClose{0.905, 0.185};
// Long enough for a slide and for its buttons to settle, as in the browser's bench.
constexpr auto kAfterTap = 1500ms;

}  // namespace

void probeLaunch(const std::filesystem::path& saves) {
    Run run(saves);
    run.application.loop().draw();
    report("first picture", nowMs());
}

void probeIdle(const std::filesystem::path& saves) {
    Run run(saves);
    for (const RoomInfo& room : kRooms) {
        const bool isBedroom = room.key == rooms::kBedroom.key;
        if (!isBedroom) run.slideTo(room);
        run.leaveAlone(500ms);
        report("cores in " + std::string(room.key), coresFor([&] { run.leaveAlone(kWatchTime); }));
        if (isBedroom) report("memory in the bedroom", residentMiB());
    }
}

void probeMinimised(const std::filesystem::path& saves) {
    Run run(saves);
    run.leaveAlone(500ms);
    SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&minimised);
    run.application.loop().turn();

    const std::jthread closer([] {
        std::this_thread::sleep_for(kWatchTime);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    report("cores while minimised", coresFor([&] {
               while (run.application.loop().turn()) {
               }
           }));
}

void probeMemory(const std::filesystem::path& saves) {
    Run run(saves);
    {
        WindowTour tour(run.application.renderer());
        for (const tour::Stop& stop : tour::kStops) stop.visit(tour);
        tour.checkLog();
    }
    report("memory after the tour", residentMiB());
    for (int change = 1; change <= 1000; ++change) {
        run.slideTo(kRooms[change % kRooms.size()]);
        if (change % 100 == 0) report("memory after " + std::to_string(change), residentMiB());
    }
}

// The walk and the span are the browser bench's (tools/bench/web/bench.js): round the ring, in and
// out of the market's shop, on to the game room, a second there, then five seconds watched.
void probeFrames(const std::filesystem::path& saves) {
    Run run(saves);
    run.leaveAlone(kAfterTap);
    for (int room = 0; room < std::ssize(kRooms); ++room) {
        run.tap(kRightArrow, kAfterTap);
        if (room == 1) {
            run.tap(kRoomButton, kAfterTap);
            run.tap(kShopClose, kAfterTap);
        }
    }
    for (int room = 0; room < 4; ++room) run.tap(kRightArrow, kAfterTap);
    const std::string& scene = run.application.game().stage().scenes.currentName();
    if (!scene.ends_with(rooms::kGameRoom.scene))
        throw std::runtime_error("The walk ended in " + scene);
    run.leaveAlone(1s);
    run.application.loop().takeSlowestFrame();
    run.leaveAlone(5s);
    const auto slowest = run.application.loop().takeSlowestFrame();
    report("slowest frame in the game room",
           std::chrono::duration<double, std::milli>(slowest).count());
}

}  // namespace bench
