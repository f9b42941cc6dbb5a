/*
 * Runs the shower with 150 drops, 25 rows for 6 nozzles, that are made once, hidden, and reused.
 * toggle() switches between start and stop. While the water runs, the drops fall in a loop; after
 * a stop they finish their fall, and then the bathroom's UI and the pet are released.
 */
#include "game/gameplay/shower_water.hpp"

#include <array>

namespace game {
namespace {

/// Fractions of the screen.
constexpr std::array<Vec2, 6> kNozzles{
    {{0.4, 0.22}, {0.44, 0.215}, {0.48, 0.2125}, {0.52, 0.2125}, {0.56, 0.215}, {0.6, 0.22}}};
constexpr double kFallHeight = 0.6;

constexpr int kRows = 25;
constexpr Duration kRowGap = 100ms;
// The last row starts at 24 * 100 = 2400 ms, and until then toggle() is ignored.
constexpr Duration kStartTime = (kRows - 1) * kRowGap;
constexpr Duration kFallTime = 1000ms;

}  // namespace

ShowerWater::ShowerWater(App& app) : Module(app, "waterdropping"), drops_(stage().root().add()) {
    drops_->name = "shower_water";
    for (int row = 0; row < kRows; ++row) {
        for (const Vec2 nozzle : kNozzles) {
            factory()
                .newImage(*drops_, "assets/images/buttons_other/Waterdrop.png", {57, 129},
                          screen().at(nozzle.x, nozzle.y))
                ->isVisible = false;
        }
    }
}

void ShowerWater::toggle() {
    if (isChanging_) return;
    if (isRunning_) return stop();
    send(events::hideBathroomUI);
    send(events::doPetSleep);
    send(events::wash_bubbles);
    send(sounds::shower_sound);
    start();
}

void ShowerWater::destroy() {
    endWork();
    drops_.remove();
    // While the water is stopping, its sound has already been ended but the room is still taken,
    // so the two are checked apart.
    if (isRunning_) send(sounds::stop_shower_sound);
    if (isRunning_ || isChanging_) releaseRoom();
    isRunning_ = false;
}

void ShowerWater::start() {
    isRunning_ = isChanging_ = true;
    timeline().cancel();
    int index = 0;
    for (const auto& drop : drops_->children()) {
        drop->restorePose();
        drop->isVisible = false;
        // The drops were made row by row: index 13 gives 13 / 6 = row 2, which starts after 200
        // ms.
        const int row = index++ / std::ssize(kNozzles);
        timeline().after(row * kRowGap, [this, drop] { fall(drop); });
    }
    timeline().play(Sequence()
                        .wait(kStartTime)
                        .then([this] { isChanging_ = false; })
                        .wait(kFallTime)
                        .then([this] { send(sounds::shower_running_sound); }));
}

void ShowerWater::stop() {
    isChanging_ = true;
    isRunning_ = false;
    send(sounds::stop_shower_sound);
    // A drop that has just begun needs the full fall time to land, so the room is released after
    // that.
    timeline().after(kFallTime, [this] { releaseRoom(); });
}

void ShowerWater::fall(const Handle<Object>& drop) {
    drop->isVisible = true;
    timeline().to(drop, {.y = drop->originalY + kFallHeight * screen().H, .time = kFallTime},
                  [this, drop] {
                      drop->restorePose();
                      drop->isVisible = false;
                      // Asked at the end of each fall, so stop() lets a drop land and keeps it
                      // from starting again.
                      if (isRunning_) fall(drop);
                  });
}

void ShowerWater::releaseRoom() {
    isChanging_ = false;
    send(events::showBathroomUI);
    send(events::doPetAwake);
}

}  // namespace game
