/*
 * Hands the game's reminders to the page's script, which keeps them and counts down to each one.
 * Every hand-over replaces the list before it.
 */
#include "web/services/page_notifier.hpp"

#include <emscripten.h>

#include <algorithm>

namespace web {
namespace {

EM_JS(void, askForReminders, (), { Module.page.reminders.ask(); });
EM_JS(void, forgetReminders, (), { Module.page.reminders.clear(); });
EM_JS(bool, keepReminder, (double delay, const char* text),
      { return Module.page.reminders.add(delay, UTF8ToString(text)); });

}  // namespace

PageNotifier::PageNotifier(engine::Clock& clock, engine::Log& log) : clock_(clock), log_(log) {
    askForReminders();
}

void PageNotifier::handOver(const std::vector<engine::Notification>& notifications) {
    // The page's old reminders go first, so none comes twice, and an empty list simply clears
    // them.
    forgetReminders();
    // The page counts the time from now, so the player's setting of the clock holds.
    const engine::ClockSeconds now = clock_.now();
    // A reminder due 90 seconds from now is passed as 90000 milliseconds, and one already due as
    // 0. The first refusal ends the loop.
    for (const engine::Notification& notification : notifications) {
        const auto wait = std::max<engine::ClockSeconds>(notification.due - now, 0);
        if (!keepReminder(1000. * static_cast<double>(wait), notification.alert.c_str())) {
            return log_.trace("No reminders will come: the player has not allowed them");
        }
    }
}

}  // namespace web
