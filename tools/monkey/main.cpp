// Plays the whole game at random, with no window, and checks its promises as it goes.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "monkey/round.hpp"
#include "monkey/screens.hpp"

namespace {

/// Each round has the next seed, so a failure is repeated without the rounds before it.
constexpr int kRoundLength = 2'000;
/// A shorter run may miss a screen by chance.
constexpr int kEnoughToReachAll = 50'000;

bool playRound(std::uint64_t seed, int actions, monkey::Report& report, std::ostream* trace) {
    // Said first, since a crash would leave no chance to.
    std::cout << "Playing --seed " << seed << std::endl;
    int action = 0;
    try {
        monkey::Round round(seed, report, trace);
        while (action++ < actions) round.step();
        return true;
    } catch (const std::exception& finding) {
        std::cerr << fmt::format("{}\nRepeat it with: monkey --seed {} --actions {} --trace\n",
                                 finding.what(), seed, std::max(action, 1));
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int actions = kEnoughToReachAll;
    bool isTraced = false;

    CLI::App cli("Plays Quillop at random and checks it. Saves go to a folder in TMPDIR.");
    cli.add_option("--seed", seed, "The same seed gives the same run");
    cli.add_option("--actions", actions,
                   fmt::format("From {} on, every screen must be reached", kEnoughToReachAll))
        ->check(CLI::PositiveNumber);
    cli.add_flag("--trace", isTraced, "Print every action");
    CLI11_PARSE(cli, argc, argv);

    monkey::Report report;
    for (int left = actions; left > 0; left -= kRoundLength) {
        const int length = std::min(left, kRoundLength);
        if (!playRound(seed++, length, report, isTraced ? &std::cout : nullptr)) return 1;
    }

    std::cout << "\nActions\n" << report.actions << "\nScreens reached\n" << report.screens;
    std::cout << "\nChecks that held\n" << report.checks;
    const auto missed = monkey::missedScreens(report.screens);
    if (missed.empty()) return 0;
    std::cout << fmt::format("\nNot reached: {}\n", fmt::join(missed, "; "));
    return actions < kEnoughToReachAll ? 0 : 1;
}
