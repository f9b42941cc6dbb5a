// Starts other programs. No shell is involved, so no text is ever taken for a command.
#pragma once

#include <stop_token>
#include <string>
#include <vector>

namespace desktop {

/// A program on the PATH, and its arguments.
using Command = std::vector<std::string>;

class Launcher {
public:
    virtual ~Launcher() = default;

    /// Waits for the program's end, so it is not for the game's own thread. False when it is
    /// missing or fails. On a stop request the program is left running, which counts as success.
    virtual bool run(const Command& command, std::stop_token stop) = 0;
};

class ProcessLauncher : public Launcher {
public:
    bool run(const Command& command, std::stop_token stop) override;
};

}  // namespace desktop
