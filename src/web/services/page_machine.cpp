/*
 * Puts the browser's services together as the one device the engine gets: audio, the renderer and
 * the native services share the same files, the notifier and native services share the clock, and
 * the fonts are the renderer's.
 */
#include "web/services/page_machine.hpp"

namespace web {

PageMachine::PageMachine(platform::Window& window, engine::Log& log, std::uint64_t seed)
    : random_(seed),
      files_(log),
      audio_(files_, log),
      renderer_(window, files_, log),
      notifier_(clock_, log),
      native_(renderer_, files_, clock_, log),
      networks_(log),
      device_{.info = {"browser", window.pixelSize().width, window.pixelSize().height},
              .log = log,
              .clock = clock_,
              .random = random_,
              .files = files_,
              .fonts = renderer_.fonts(),
              .audio = audio_,
              .notifier = notifier_,
              .native = native_,
              .networks = networks_} {}

}  // namespace web
