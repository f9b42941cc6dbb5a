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

struct Run {
    explicit Run(const std::filesystem::path& saves)
        : application({.dataFolder = saves, .window = {{500, 800}}, .seed = 1}, launcher, log) {}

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

}  // namespace bench
