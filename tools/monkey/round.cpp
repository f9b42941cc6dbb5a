#include "monkey/round.hpp"

#include <fmt/format.h>

#include <ostream>

#include "monkey/rich_save.hpp"
#include "monkey/screens.hpp"

namespace monkey {
namespace {

/// On average, in actions: how long the monkey may stay wherever it has got to.
constexpr int kLongestOuting = 120;
/// The same in a game, which is then sat out to its end: few games end while the monkey taps.
constexpr int kLongestGame = 15;

/// One device for each of the five content areas.
DeviceOptions deviceFor(std::uint64_t seed) {
    const engine::DeviceInfo devices[] = {
        {.model = "desktop", .pixelWidth = 500, .pixelHeight = 800},
        {.model = "desktop", .pixelWidth = 540, .pixelHeight = 960},
        {.model = "iPad", .pixelWidth = 768, .pixelHeight = 1024},
        {.model = "iPhone", .pixelWidth = 640, .pixelHeight = 960},
        {.model = "iPhone", .pixelWidth = 640, .pixelHeight = 1136}};
    return {.seed = seed, .info = devices[seed % std::size(devices)]};
}

bool isNeed(int value) {
    return 0 <= value && value <= kFullNeed;
}

}  // namespace

Round::Round(std::uint64_t seed, Report& report, std::ostream* trace)
    : report_(report), trace_(trace), dice_(~seed), player_(deviceFor(seed)) {
    seed % 2 == 0 ? player_.launch() : startRich(player_, dice_);
    watchPet();
}

void Round::step() {
    const std::string_view action = hands_.act(View(player_));
    report_.actions.add(action);
    if (trace_)
        *trace_ << action << ' ' << hands_.target() << " -> " << player_.scene() << std::endl;

    if (!lookAround()) return;

    if (trace_) *trace_ << "inspect" << std::endl;
    roomChecks_.run(dice_.between(0, 1) == 1);
    checkAlways(View(player_));
    wasAway_ = false;
}

// The view is gone before an inspection, since its handles would keep alive what the game has
// removed in the meantime, and with it the panel lock that a removed panel holds.
bool Round::lookAround() {
    const View view(player_);
    noteScreens(view, report_.screens);
    checkAlways(view);
    return isInspectionDue(view);
}

void Round::watchPet() {
    auto& game = player_.stage().events;
    game.listen(events::update_energy,
                [this](const NeedLevel& need) { told_.energy = need.count; });
    game.listen(events::update_health,
                [this](const NeedLevel& need) { told_.health = need.count; });
    game.listen(events::update_food, [this](const NeedLevel& need) { told_.food = need.count; });
    game.listen(events::set_coin_text, [this](const CoinTotal& sum) { told_.coins = sum.coins; });
}

void Round::checkAlways(const View& view) {
    const auto& errors = player_.machine.log.errors;
    report_.check("no error is logged", errors.empty(), errors.empty() ? "" : errors.front());
    report_.check("needs are within 0 to 100",
                  isNeed(told_.energy) && isNeed(told_.health) && isNeed(told_.food));
    report_.check("coins are not negative", told_.coins >= 0);
    const auto panels = openPanels(view);
    report_.check("at most one panel is open", panels.size() <= 1,
                  fmt::to_string(fmt::join(panels, " and ")));
    saveChecks_.run();
}

// An inspection lets everything come to rest. It is put off now and then, so that the monkey also
// gets at a room whose panel has only just closed.
bool Round::isInspectionDue(const View& view) {
    if (isCalm(player_, view)) return wasAway_ && dice_.between(1, 2) == 1;
    wasAway_ |= !view.room() || !player_.stage().scenes.isChanging();
    return dice_.between(1, view.room() ? kLongestOuting : kLongestGame) == 1;
}

}  // namespace monkey
