// Measures the game against its targets, and against a bare SDL program on the same machine.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bench/probes.hpp"
#include "bench/table.hpp"
#include "player/player.hpp"
#include "player/temp_folder.hpp"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr char kFloorPicture[] = "assets/images/deco_menu/Wallpaper Items/wallpaper8.png";
// Debian's Pingus, started as its own launcher starts it, less the shell.
constexpr char kPeer[] = "/usr/lib/games/pingus/pingus";
constexpr char kPeerData[] = "/usr/share/games/pingus/data";
constexpr int kPeerTurns = 7;

/// Leaves the saves of someone who has seen the tutorial and has just closed the game.
void playOnce(player::Player& player) {
    player.machine.clock.time = std::chrono::seconds(std::time(nullptr));
    player.start();
    player.quit();
}

/// Pingus at its menu and the game in its bedroom, each a program of its own seen on the display
/// alike, turn by turn. The first turn of each fills the file caches and the peer's own folder, and
/// does not count.
void measurePeer(const fs::path& self, int turns, Readings& peer, Readings& game) {
    if (!fs::exists(kPeer)) throw std::runtime_error("Pingus is missing: install packages.txt");
    const fs::path sighting = self.parent_path() / "bench_sighting";
    const player::TempFolder peerFolder;
    Readings firstTurn;
    for (int run = 0; run <= turns; ++run) {
        (run == 0 ? firstTurn : peer)
            .take({sighting, kPeer, "--datadir", kPeerData, "--window", "--no-cfg-file",
                   "--userdir", peerFolder.path()});
        player::Player player;
        playOnce(player);
        (run == 0 ? firstTurn : game)
            .take({sighting, self.parent_path() / "quillop", "--data-dir", player.folder.path(),
                   "--window", "500x800", "--seed", "1"});
    }
}

bool measureBesidePeer(int turns) {
    Readings peer, game;
    measurePeer(fs::read_symlink("/proc/self/exe"), turns, peer, game);
    return printPeerTable(peer, game);
}

bool measureEverything(int peerTurns) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    Readings floor, peer, game;
    fmt::print(stderr, "Measuring beside Pingus...\n");
    measurePeer(self, peerTurns, peer, game);
    for (const Probe& probe : kProbes) {
        const std::string name(probe.name);
        fmt::print(stderr, "Measuring {}...\n", name);
        for (int run = 0; run < probe.runs; ++run) {
            // Turn by turn with the game, so that both meet the same load on the machine.
            if (name == "launch" || name == "idle") {
                floor.take({self.parent_path() / "bench_floor",
                            player::builtResources() / kFloorPicture, name});
            }
            player::Player player;
            playOnce(player);
            game.take({self, "--saves", player.folder.path(), "--probe", name});
        }
    }
    return printTable(floor, peer, game);
}

void measure(const Probe& probe, const fs::path& saves) {
    if (!saves.empty()) return probe.measure(saves);
    player::Player player;
    playOnce(player);
    probe.measure(player.folder.path());
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    std::string probeName, saves;
    bool besidePeerOnly = false;
    int peerTurns = bench::kPeerTurns;
    std::vector<std::string> probeNames;
    for (const bench::Probe& probe : bench::kProbes) probeNames.emplace_back(probe.name);

    CLI::App cli("Measures Quillop against its targets. It needs a display; xvfb-run will do.");
    cli.add_option("--probe", probeName, "Run only this measurement, and print all its readings")
        ->check(CLI::IsMember(probeNames));
    cli.add_flag("--peer", besidePeerOnly, "Measure only beside Pingus, and print those rows");
    cli.add_option("--turns", peerTurns,
                   "Turns of each program beside Pingus (their medians count)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--saves", saves, "The probe's data folder, in place of a new one");
    CLI11_PARSE(cli, argc, argv);

    // Sound is mixed on every machine, and heard on none.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        if (besidePeerOnly) return bench::measureBesidePeer(peerTurns) ? 0 : 1;
        if (probeName.empty()) return bench::measureEverything(peerTurns) ? 0 : 1;
        bench::measure(*std::ranges::find(bench::kProbes, probeName, &bench::Probe::name), saves);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 2;
    }
}
