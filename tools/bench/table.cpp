/*
 * Turns the readings of the floor, the peer and the game into rows of text with a verdict, and
 * prints them as a Markdown table. Each row function looks its readings up by name or prefix, so
 * those names must match what the probes report. Verdicts are reached while the rows are built,
 * and printing only gathers them into the one result that the callers get. The full table puts the
 * peer's rows among the others, while the peer table prints them alone and needs no floor.
 */
#include "bench/table.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace bench {
namespace {

// About 16.7 ms, one frame at 60 a second.
constexpr double kFrameMs = 1000.0 / 60;
/// Memory counts as flat when it grows by less than this.
constexpr double kFlatMiB = 1;
/// The cost counts as linear when ten times the units take at most this many times as long.
constexpr double kLinearGrowth = 12;

// The texts are rounded for reading, but isMet comes from the full numbers, so a row can show a
// figure equal to its target and still be missed.
struct Row {
    std::string what, floor, measured, target;
    bool isMet = false;
};

using Named = std::pair<const std::string, double>;

// At least one reading must match the prefix, as the largest element is dereferenced unchecked.
// The pair is returned by value because the medians live only in this call.
Named highest(const Readings& readings, const std::string& prefix) {
    const auto medians = readings.medians(prefix);
    return *std::ranges::max_element(medians, {}, &Named::second);
}

// With a floor of 100 ms, a measured 180 ms and a factor of 2, the row shows 180 ms (1.80 x) and
// is met; exactly 200 ms would be met too.
Row againstFloor(std::string what, double floor, double measured, double factor,
                 std::string_view unit, int decimals = 0) {
    return {std::move(what), fmt::format("{:.{}f} {}", floor, decimals, unit),
            fmt::format("{:.{}f} {} ({:.2f} x)", measured, decimals, unit, measured / floor),
            fmt::format("at most {} x", factor), measured <= factor * floor};
}

// The peer's figure takes the floor's column, and a tie counts as met.
Row againstPeer(std::string what, double peer, double measured, std::string_view unit,
                int decimals) {
    return {std::move(what), fmt::format("Pingus: {:.{}f} {}", peer, decimals, unit),
            fmt::format("{:.{}f} {} ({:.2f} x)", measured, decimals, unit, measured / peer),
            "at most Pingus's", measured <= peer};
}

// Shrinking memory gives a negative growth, which also passes. The sign is always printed: from
// 81.2 to 81.9 reads +0.7 MiB.
Row flatness(const Readings& game) {
    const double growth = game.median("memory after 1000") - game.median("memory after 100");
    return {"growth over the last 900 of them", "", fmt::format("{:+.1f} MiB", growth),
            fmt::format("flat (under {} MiB)", kFlatMiB), growth < kFlatMiB};
}

Row minimised(const Readings& game) {
    // The reading is a share of one core, so 0.004 becomes 0.40%.
    const double percent = 100 * game.median("cores while minimised");
    return {"CPU while minimised", "", fmt::format("{:.2f}% of a core", percent), "under 1%",
            percent < 1};
}

// Speed is better when higher, so the busiest game is the one with the lowest speed, and the
// target is a lower bound.
Row busiestMinigame(const Readings& game) {
    const auto speeds = game.medians("speed of ");
    const auto [name, speed] = *std::ranges::min_element(speeds, {}, &Named::second);
    return {fmt::format("the busiest minigame without drawing ({})", name), "",
            fmt::format("{:.0f} x real time", speed), "at least 200 x", speed >= 200};
}

// Here which is also the start of the reading's name, so it must be first or later. A budget of 3
// frames allows 50.0 ms, and 1 frame allows 16.7 ms.
Row opening(const Readings& game, const std::string& which, int frames) {
    const std::string prefix = which + " opening of ";
    const auto [name, time] = highest(game, prefix);
    return {fmt::format("{} opening, slowest of {} ({})", which, game.medians(prefix).size(), name),
            "", fmt::format("{:.1f} ms", time), fmt::format("at most {:.1f} ms", frames * kFrameMs),
            time <= frames * kFrameMs};
}

// The game's own work in a frame, which the browser's bench measures the same way.
Row slowestFrame(const Readings& game) {
    const double time = game.median("slowest frame in the game room");
    return {"slowest frame in the busiest room (gameroom), left alone", "",
            fmt::format("{:.1f} ms", time), fmt::format("at most {:.1f} ms", kFrameMs),
            time <= kFrameMs};
}

// If 1,000 units take 4 ms, 10,000 may take up to 48 ms: 44 ms shows as 11.0 x and is met.
Row itemBar(const Readings& game) {
    const double few = game.median("entering with 1000");
    const double many = game.median("entering with 10000");
    return {"entering a room whose bar holds 10,000 units", "",
            fmt::format("{:.0f} ms ({:.1f} x that of 1,000)", many, many / few),
            fmt::format("linear (at most {} x)", kLinearGrowth), many <= kLinearGrowth * few};
}

// Both programs seen on the display alike, the game in its bedroom and Pingus at its menu.
std::vector<Row> peerRows(const Readings& peer, const Readings& game) {
    // One name serves both sets of readings, so the peer and the game must be measured under the
    // same names.
    const auto row = [&](std::string what, const std::string& name, std::string_view unit,
                         int decimals) {
        return againstPeer(std::move(what), peer.median(name), game.median(name), unit, decimals);
    };
    return {row("launch to the first picture, seen on the display", "first picture seen", "ms", 0),
            row("CPU left alone on the first screen", "cores left alone", "cores", 2)};
}

std::vector<Row> rowsOf(const Readings& floor, const Readings& game) {
    const auto memory = [&](std::string what, const std::string& name, double factor) {
        return againstFloor(std::move(what), floor.median("memory"), game.median(name), factor,
                            "MiB");
    };
    // The room's name and its figure come from the same reading, so the row's label fits its
    // number.
    const auto [room, cores] = highest(game, "cores in ");
    // The launch row must stay first, because printTable inserts the peer's rows right behind it.
    return {againstFloor("launch to the first picture of the bedroom",
                         floor.median("first picture"), game.median("first picture"), 2, "ms"),
            memory("memory in the bedroom", "memory in the bedroom", 1.5),
            memory("memory after the whole tour", "memory after the tour", 2.5),
            memory("memory after 1000 more scene changes", "memory after 1000", 2.5),
            flatness(game),
            againstFloor(fmt::format("CPU left alone, in the busiest room ({})", room),
                         floor.median("cores"), cores, 1, "cores", 2),
            minimised(game),
            slowestFrame(game),
            busiestMinigame(game),
            opening(game, "later", 1),
            opening(game, "first", 3),
            itemBar(game)};
}

// Prints every row before judging, so one miss does not hide the rest.
bool printRows(const std::vector<Row>& rows) {
    fmt::print("| what | floor | measured | target | verdict |\n|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        fmt::print("| {} | {} | {} | {} | {} |\n", row.what, row.floor, row.measured, row.target,
                   row.isMet ? "met" : "MISSED");
    }
    return std::ranges::all_of(rows, &Row::isMet);
}

}  // namespace

bool printPeerTable(const Readings& peer, const Readings& game) {
    return printRows(peerRows(peer, game));
}

bool printTable(const Readings& floor, const Readings& peer, const Readings& game) {
    std::vector<Row> rows = rowsOf(floor, game);
    const std::vector<Row> besidePeer = peerRows(peer, game);
    // Puts the peer's launch and CPU rows second and third, ahead of the memory rows.
    rows.insert(rows.begin() + 1, besidePeer.begin(), besidePeer.end());
    const bool isMet = printRows(rows);
    // The rasteriser's time is printed as a note under the table and has no part in the verdict.
    const auto [name, raster] = highest(game, "raster of ");
    fmt::print(
        "\nAn opening is all our own work from the tap to the end of the slide. Apart from that,\n"
        "the rasteriser took {:.1f} ms for its slowest frame ({}).\n",
        raster, name);
    return isMet;
}

}  // namespace bench
