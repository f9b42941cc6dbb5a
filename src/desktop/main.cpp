// The process entry: reads the options, puts the desktop's services together and runs the game.

#include <cstdlib>

#include "desktop/entry/application.hpp"
#include "desktop/sdl/quit_signals.hpp"
#include "platform/system/console_log.hpp"

namespace desktop {
namespace {

// The order of the locals matters: the signals are blocked before the application starts its
// threads, which inherit the block, and the launcher is destroyed only after the application that
// uses it.
void play(const Options& options, engine::Log& log) {
    QuitSignals signals;
    ProcessLauncher launcher;
    Application application(options, launcher, log);
    // A signal that came during the start has stayed pending, and is picked up now.
    signals.forward();
    // A player who quits during the first turn still gets finishStart, but no second turn.
    const bool isPlaying = application.loop().turn();
    application.finishStart();
    while (isPlaying && application.loop().turn()) {
    }
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
    const auto parsed = desktop::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const auto& options = std::get<desktop::Options>(parsed);

    platform::ConsoleLog log(options.isVerbose);
    try {
        desktop::play(options, log);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log.error(error.what());
        return EXIT_FAILURE;
    }
}
