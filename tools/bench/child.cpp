/*
 * Starts a program with its output sent to a temporary file, then reads back the lines that
 * report() printed there. Each take() adds one run's readings to values_ by name, and the medians
 * are drawn from all runs so far.
 */
#include "bench/child.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "bench/gauges.hpp"
#include "player/temp_folder.hpp"

namespace bench {
namespace {

// Takes a copy of the command because posix_spawn wants writable strings. The first word must be a
// path, as PATH is not searched.
bool run(std::vector<std::string> command, const std::filesystem::path& output) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT,
                                       0600);
    pid_t child = 0;
    int status = ::posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    // `status` first holds the spawn's error and then the child's end, which is 0 only for a
    // normal exit with code 0.
    return status == 0 && ::waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

void Readings::take(const std::vector<std::string>& command) {
    const player::TempFolder folder;
    // Taken before the spawn, so that starting the process counts too: from 5000 here to 5350 in
    // the child is 350 ms.
    const double start = nowMs();
    if (!run(command, folder.path() / "readings")) {
        throw std::runtime_error("Cannot measure " + command.back() + " with " + command.front());
    }
    std::istringstream lines(folder.read("readings"));
    std::string name;
    // The value comes first, so the rest of the line can be a name with spaces.
    for (double value = 0; std::getline(lines >> value >> std::ws, name);) {
        values_[name].push_back(name == "first picture" ? value - start : value);
    }
}

double Readings::median(const std::string& name) const {
    std::vector<double> sorted = values_.at(name);
    std::ranges::sort(sorted);
    // The middle of an odd number of readings, and the upper of the two middle ones otherwise: the
    // third of four.
    return sorted[sorted.size() / 2];
}

std::map<std::string, double> Readings::medians(const std::string& prefix) const {
    std::map<std::string, double> found;
    for (const auto& [name, values] : values_) {
        // With the prefix "memory after ", the readings of "memory after 100" are found under
        // "100".
        if (name.starts_with(prefix)) found[name.substr(prefix.size())] = median(name);
    }
    return found;
}

}  // namespace bench
