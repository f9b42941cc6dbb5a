#include "desktop/sdl/machine.hpp"

#include "desktop/system/places.hpp"

namespace desktop {

Machine::Machine(const MachineSetup& setup, platform::Window& window, Launcher& launcher,
                 engine::Log& log)
    : random_(setup.seed),
      files_(resourceFolder(), setup.dataFolder, log),
      audio_(files_, log),
      renderer_(window, files_, log),
      notifier_(launcher, setup.dataFolder, log),
      opener_(launcher, log),
      album_(albumFolder(), clock_, log),
      native_(renderer_, files_, opener_, album_),
      networks_(log),
      device_{.info = {setup.model, window.pixelSize().width, window.pixelSize().height},
              .log = log,
              .clock = clock_,
              .random = random_,
              .files = files_,
              .fonts = renderer_.fonts(),
              .audio = audio_,
              .notifier = notifier_,
              .native = native_,
              .networks = networks_} {
    const auto icon = files_.locate(engine::Folder::resources, "assets/images/icon.png");
    window.setIcon(*icon);
}

}  // namespace desktop
