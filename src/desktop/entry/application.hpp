// The game on the desktop, started and ready for its first frame.
#pragma once

#include <optional>

#include "desktop/entry/first_pictures.hpp"
#include "desktop/entry/main_loop.hpp"
#include "desktop/entry/options.hpp"
#include "desktop/sdl/machine.hpp"
#include "desktop/sdl/opengl_driver.hpp"
#include "desktop/system/folder_lock.hpp"
#include "game/main/game.hpp"

namespace desktop {

class Application {
public:
    /// Throws when the game cannot start. The launcher and log outlive it.
    Application(const Options& options, Launcher& launcher, engine::Log& log);

    MainLoop& loop() { return loop_; }
    platform::Renderer& renderer() { return machine_.renderer(); }
    game::Game& game() { return game_; }
    /// What the first picture need not wait for: the sound, the window's icon, and what it showed,
    /// for the next start. Once it is up, when the driver's first use is let go of too.
    void finishStart();

private:
    platform::Window openWindow(const Options& options) const;

    /// Until the first picture is up.
    std::optional<OpenGlDriver> openGl_;
    game::Settings settings_;
    FolderLock lock_;
    /// Decoding while the window opens.
    FirstPictures firstPictures_;
    platform::Window window_;
    Machine machine_;
    game::Game game_;
    MainLoop loop_;
};

}  // namespace desktop
