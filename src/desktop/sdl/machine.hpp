// Every service of a Linux desktop, put together as the engine's device.
#pragma once

#include "desktop/sdl/desktop_services.hpp"
#include "desktop/system/systemd_notifier.hpp"
#include "platform/driver/machine.hpp"

namespace desktop {

struct MachineSetup {
    std::filesystem::path dataFolder;
    std::string model;
    std::uint64_t seed = 0;
};

/// The desktop's own services beside the shared ones. The launcher outlives them.
class DesktopParts {
public:
    DesktopParts(const platform::SharedParts<platform::DiskFiles>& shared, Launcher& launcher,
                 const std::filesystem::path& dataFolder);

    engine::Notifier& notifier() { return notifier_; }
    engine::NativeServices& native() { return native_; }

private:
    SystemdNotifier notifier_;
    Opener opener_;
    Album album_;
    DesktopServices native_;
};

/// The window, launcher and log outlive it.
class Machine : public platform::Machine<platform::DiskFiles, DesktopParts> {
public:
    Machine(const MachineSetup& setup, platform::Window& window, Launcher& launcher,
            engine::Log& log);

    /// Gives the window the game's icon, which the first picture need not wait for.
    void showIcon(platform::Window& window);
};

}  // namespace desktop
