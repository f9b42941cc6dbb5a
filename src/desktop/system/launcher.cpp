/*
 * Starts a program in a session of its own and polls until it ends or a stop is requested.
 * Detached prepares the spawn settings, spawn() uses them once, and run() turns the exit status
 * into a result, sleeping a little longer between one check and the next.
 */
#include "desktop/system/launcher.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <optional>

#include "engine/core/time.hpp"

namespace desktop {
namespace {

using namespace std::chrono_literals;

/// The program gets nothing of the game's: not its terminal, open files or treatment of signals.
class Detached {
public:
    Detached() {
        posix_spawn_file_actions_init(&files);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
        }
        // These actions run in the order they were added: the three standard streams are on
        // /dev/null before everything above them is closed.
        posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        // The set was copied into the mask while empty, so it can be reused here. An ignored
        // SIGPIPE would otherwise stay ignored in the new program.
        sigaddset(&signals, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        posix_spawnattr_setflags(
            &attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }

    ~Detached() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
    }

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
};

std::optional<pid_t> spawn(Command command) {
    std::vector<char*> arguments;
    // The argument array wants writable pointers, hence the command taken by value. They point
    // into its strings, which must stay unchanged until the spawn returns.
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const Detached detached;
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &detached.files, &detached.attributes,
                                   arguments.data(), environ);
    return error == 0 ? std::optional(child) : std::nullopt;
}

void sleepFor(engine::Duration time, std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so only the timeout or a stop request ends the wait, not a
    // spurious wake-up.
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
}

}  // namespace

bool ProcessLauncher::run(const Command& command, std::stop_token stop) {
    const auto child = spawn(command);
    if (!child) return false;
    // Most programs end at once, but a browser may stay for hours.
    for (engine::Duration pause = 1ms; !stop.stop_requested(); pause += pause / 4) {
        int status = 0;
        // With WNOHANG, zero means that the program is still running. Its status is zero only for
        // exit code 0; death by a signal counts as failure.
        if (::waitpid(*child, &status, WNOHANG) != 0) return status == 0;
        // Pauses grow by a quarter, 1 ms, 1.25 ms, 1.562 ms and so on, up to 2 s.
        pause = std::min<engine::Duration>(pause, 2s);
        sleepFor(pause, stop);
    }
    return true;
}

}  // namespace desktop
