#include "desktop/sdl/quit_signals.hpp"

#include <SDL.h>
#include <pthread.h>

namespace desktop {

QuitSignals::QuitSignals() {
    sigemptyset(&signals_);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals_, signal);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    // A log piped into a program that has ended must not end the game.
    std::signal(SIGPIPE, SIG_IGN);
}

QuitSignals::~QuitSignals() {
    if (!listener_.joinable()) return;
    listener_.request_stop();
    pthread_kill(listener_.native_handle(), SIGHUP);
}

void QuitSignals::forward() {
    listener_ = std::jthread([this](std::stop_token stop) {
        int signal = 0;
        sigwait(&signals_, &signal);
        SDL_Event quit{.type = SDL_QUIT};
        if (!stop.stop_requested()) SDL_PushEvent(&quit);
    });
}

}  // namespace desktop
