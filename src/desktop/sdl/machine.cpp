/*
 * Fits the desktop's own services into the shared platform machine. The base receives two
 * functions, one making the files from the resource and data folders, the other making the
 * desktop's parts out of the shared services.
 */
#include "desktop/sdl/machine.hpp"

#include "desktop/system/places.hpp"

namespace desktop {

// native_ is handed opener_ and album_, so they must stay declared before it, to be built first
// and destroyed last.
DesktopParts::DesktopParts(const platform::SharedParts<platform::DiskFiles>& shared,
                           Launcher& launcher, const std::filesystem::path& dataFolder)
    : notifier_(launcher, dataFolder, shared.log),
      opener_(launcher, shared.log),
      album_(albumFolder(), shared.clock, shared.log),
      native_(shared.renderer, shared.files, opener_, album_) {}

Machine::Machine(const MachineSetup& setup, platform::Window& window, Launcher& launcher,
                 engine::Log& log)
    : platform::Machine<platform::DiskFiles, DesktopParts>(
          window, log, setup.model, setup.seed,
          [&] { return platform::DiskFiles(resourceFolder(), setup.dataFolder, log); },
          [&](const auto& shared) { return DesktopParts(shared, launcher, setup.dataFolder); }) {}

void Machine::showIcon(platform::Window& window) {
    window.setIcon(*files().locate(engine::Folder::resources, "assets/images/icon.png"));
}

}  // namespace desktop
