/*
 * Builds the game's parts in the order the class declares them, as later ones use earlier ones,
 * and starts the audio once all exist.
 */
#include "web/entry/application.hpp"

#include <random>

#include "game/main/settings_file.hpp"
#include "web/services/places.hpp"

namespace web {

Application::Application(engine::Log& log)
    : settings_(game::readSettings(kResourceFolder / "settings.json")),
      window_(platform::Window::inPage()),
      machine_(window_, log, std::random_device()()),
      game_(machine_.device(), settings_),
      loop_(window_, machine_.renderer(), machine_.audio(), game_.stage()) {
    machine_.audio().start();
}

}  // namespace web
