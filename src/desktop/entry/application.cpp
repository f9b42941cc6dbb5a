/*
 * Builds the desktop game in member order: the OpenGL driver and the remembered pictures start
 * loading in the background, the window opens meanwhile, and the machine, game and loop are then
 * built on one another. The constructor ends by handing the decoded pictures to the renderer, and
 * finishStart does what can wait until a frame has been drawn.
 */
#include "desktop/entry/application.hpp"

#include "desktop/system/places.hpp"
#include "game/main/settings_file.hpp"

namespace desktop {

Application::Application(const Options& options, Launcher& launcher, engine::Log& log)
    : openGl_(std::in_place),
      settings_(game::readSettings(options.settingsFile.empty() ? resourceFolder() / "settings.json"
                                                                : options.settingsFile)),
      lock_(options.dataFolder),
      firstPictures_(resourceFolder(), cacheFolder(), log),
      window_(openWindow(options)),
      machine_({options.dataFolder, options.device, options.seed}, window_, launcher, log),
      game_(machine_.device(), settings_),
      loop_(window_, machine_.renderer(), machine_.audio(), game_.stage()) {
    firstPictures_.handTo(machine_.renderer());
}

void Application::finishStart() {
    openGl_.reset();
    machine_.audio().start();
    machine_.showIcon(window_);
    const engine::Frame frame = game_.stage().frame();
    firstPictures_.remember(machine_.renderer().picturesShown(frame));
}

platform::Window Application::openWindow(const Options& options) const {
    // The lock comes before window_ in member order, so a second game on the same folder throws
    // here before its window opens.
    if (lock_.isRefused()) {
        throw std::runtime_error("Another game is already running on " +
                                 options.dataFolder.string());
    }
    return platform::Window::onDesktop(options.window);
}

}  // namespace desktop
