// Reminders for the time that the game is away: timers of the user's systemd that run notify-send.
// Where those programs are missing, no reminders come and nothing else changes.
#pragma once

#include <filesystem>

#include "desktop/system/launcher.hpp"
#include "engine/device/device.hpp"
#include "platform/system/worker.hpp"

namespace desktop {

class SystemdNotifier : public engine::Notifier {
public:
    /// Each data folder has timers of its own, so one pet's game leaves another's reminders alone.
    SystemdNotifier(Launcher& launcher, const std::filesystem::path& dataFolder, engine::Log& log);

    void handOver(const std::vector<engine::Notification>& notifications) override;

private:
    void replaceTimers(const std::vector<engine::Notification>& notifications);
    Command timerFor(const engine::Notification& notification, int number) const;

    Launcher& launcher_;
    engine::Log& log_;
    std::string unitPrefix_;
    platform::Worker worker_;
};

}  // namespace desktop
