/*
 * Turns a list of notifications into one systemd timer each, on a worker, since every command is
 * waited for. A handover first stops the timers under this folder's prefix and then creates new
 * ones; in the other order it would stop its own.
 */
#include "desktop/system/systemd_notifier.hpp"

#include <fmt/core.h>

namespace desktop {
namespace {

/// systemd reads "$" as a variable, notify-send "\" as an escape, and the desktop "<" as markup.
std::string literal(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '&') {
            escaped += "&amp;";
        } else if (letter == '<') {
            escaped += "&lt;";
        } else {
            // The count doubles "$" and "\": "$5 & up" becomes "$$5 &amp; up".
            escaped.append(letter == '$' || letter == '\\' ? 2 : 1, letter);
        }
    }
    return escaped;
}

}  // namespace

// The prefix depends only on the folder's path, which is how a later run finds the timers of an
// earlier one. It relies on the hash staying the same between runs.
SystemdNotifier::SystemdNotifier(Launcher& launcher, const std::filesystem::path& dataFolder,
                                 engine::Log& log)
    : launcher_(launcher),
      log_(log),
      unitPrefix_(fmt::format("quillop-{:x}-", std::filesystem::hash_value(dataFolder))) {}

void SystemdNotifier::handOver(const std::vector<engine::Notification>& notifications) {
    // The list is copied because the caller's may be gone when the worker gets to it.
    worker_.post([this, notifications] { replaceTimers(notifications); });
}

void SystemdNotifier::replaceTimers(const std::vector<engine::Notification>& notifications) {
    launcher_.run({"systemctl", "--user", "stop", unitPrefix_ + "*.timer"}, {});
    // An empty list leaves no timers. The number keeps unit names apart when two notifications are
    // due in the same second.
    for (int number = 1; const engine::Notification& notification : notifications) {
        if (!launcher_.run(timerFor(notification, number++), {})) {
            return log_.trace(
                "No reminders will come: systemd-run or notify-send is not available");
        }
    }
}

// For a due time of 1000 and number 2 the unit name ends in "1000-2" and the calendar entry is
// "@1000", where "@" marks seconds since 1970. The second "--" keeps an alert that starts with a
// dash from being read as an option.
Command SystemdNotifier::timerFor(const engine::Notification& notification, int number) const {
    // A calendar timer, unlike a delay, also counts the time that the machine sleeps.
    return {"systemd-run",
            "--user",
            "--quiet",
            "--collect",
            fmt::format("--unit={}{}-{}", unitPrefix_, notification.due, number),
            fmt::format("--on-calendar=@{}", notification.due),
            "--",
            "notify-send",
            "--app-name=Quillop",
            "--icon=quillop",
            "--",
            "Quillop",
            literal(notification.alert)};
}

}  // namespace desktop
