// The process entry: reads the options, puts the desktop's services together and runs the game.

#include <cstdlib>

#include "desktop/entry/options.hpp"
#include "desktop/entry/settings_file.hpp"
#include "desktop/sdl/machine.hpp"
#include "desktop/sdl/main_loop.hpp"
#include "desktop/sdl/quit_signals.hpp"
#include "desktop/system/console_log.hpp"
#include "desktop/system/folder_lock.hpp"
#include "desktop/system/places.hpp"
#include "game/main/game.hpp"

namespace desktop {
namespace {

void play(const Options& options, engine::Log& log) {
    const game::Settings settings = readSettings(
        options.settingsFile.empty() ? resourceFolder() / "settings.json" : options.settingsFile);
    const FolderLock lock(options.dataFolder);
    if (lock.isRefused()) {
        throw std::runtime_error("Another game is already running on " +
                                 options.dataFolder.string());
    }

    QuitSignals signals;
    Window window = Window::onDesktop(options.window);
    ProcessLauncher launcher;
    Machine machine({options.dataFolder, options.device, options.seed}, window, launcher, log);
    game::Game game(machine.device(), settings);
    MainLoop loop(window, machine.renderer(), machine.audio(), game.stage());
    signals.forward();
    while (loop.turn()) {
    }
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
    const auto parsed = desktop::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const auto& options = std::get<desktop::Options>(parsed);

    desktop::ConsoleLog log(options.isVerbose);
    try {
        desktop::play(options, log);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log.error(error.what());
        return EXIT_FAILURE;
    }
}
