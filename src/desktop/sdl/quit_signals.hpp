// Makes SIGINT, SIGTERM and SIGHUP end the game the way closing its window does.
#pragma once

#include <csignal>
#include <thread>

namespace desktop {

class QuitSignals {
public:
    /// Holds the signals back for this thread and all it starts, so it is made before any other.
    QuitSignals();
    ~QuitSignals();

    /// From now until its end, the first signal, even an earlier one, becomes an SDL_QUIT event.
    void forward();

private:
    sigset_t signals_;
    std::jthread listener_;
};

}  // namespace desktop
