#include "monkey/way_back.hpp"

#include "monkey/cards.hpp"
#include "monkey/screens.hpp"

namespace monkey {
namespace {

/// Enough to sit out a game that has no exit until it is over.
constexpr int kMostSteps = 1000;
constexpr Duration kStepTime = 550ms;
/// After that many steps a game that goes on for ever, as a rally that never leaves the paddle
/// does, is paused and left.
constexpr int kPatientSteps = 300;
/// A game is touched only now and then while it is sat out, so that it can be lost.
constexpr int kStepsBetweenTouches = 8;

/// The first of these that can be reached is tapped.
constexpr std::string_view kWaysOn[] = {
    "plant_grown",       "seed_planted_card",    "button_exit",       "button_close",
    "button_close_help", "button_close_options", "button_close_menu", "button_enter",
    "button_next",       "button_resume",        "button_play"};

/// The greenhouse stays open until a sown seed has been watered.
bool waterSeed(Player& player, const View& view) {
    const auto can = view.aimAt("water_can");
    const auto seed = view.find("seed");
    if (!can || !seed) return false;
    player.swipe(*can, seed->contentBounds().centre());
    return true;
}

/// A paddle or ship is moved now and then, so that a ball that bounces straight up can be missed.
bool steer(Player& player, const View& view, int step) {
    const int touch = step / kStepsBetweenTouches;
    if (step % kStepsBetweenTouches != kStepsBetweenTouches / 2) return false;
    const auto arrow = view.aimAt(touch % 2 == 0 ? "button_left" : "button_right");
    if (!arrow) return false;
    player.pressAt(*arrow);
    player.wait(kStepTime);
    player.release();
    return true;
}

void takeStep(Player& player, const View& view, int step, CardMemory& cards) {
    const bool isPatient = step < kPatientSteps && !view.room() && !view.shows("end_game");
    if (player.alert()) return player.dismissAlerts();
    if (waterSeed(player, view)) return;
    for (const std::string_view name : kWaysOn) {
        // A game is sat out to its end, if it has one, before it is closed.
        if ((name == "button_close" || name == "button_exit") && isPatient) continue;
        if (const auto point = view.aimAt(name)) return player.tapAt(*point);
    }
    if (isShowerRunning(view)) {
        if (const auto tap = view.aimAt("button_shower")) player.tapAt(*tap);
        // Long enough for the last drops to fall.
        return player.wait(1s);
    }
    if (const auto pause = view.aimAt("button_pause"); pause && !isPatient) {
        return player.tapAt(*pause);
    }
    if (view.room() || (isPatient && (cards.play(player, view) || steer(player, view, step)))) {
        return;
    }
    // A game may be waiting for its first touch.
    if (step % kStepsBetweenTouches == 0) player.tapAt(player.screen().centre());
}

}  // namespace

void findWayBack(Player& player, Report& report) {
    if (isCalm(player, View(player))) return;
    CardMemory cards;
    for (int step = 0; step < kMostSteps; ++step) {
        const View view(player);
        // A game that is sat out ends on its own screen.
        noteScreens(view, report.screens);
        if (isCalm(player, view)) break;
        takeStep(player, view, step, cards);
        player.wait(kStepTime);
    }
    report.check("there is a way back to a calm room", isCalm(player, View(player)));
}

}  // namespace monkey
