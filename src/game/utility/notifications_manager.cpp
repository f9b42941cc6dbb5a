/*
 * Turns elapsed time into consequences and schedules the reminders that warn of them.
 * `checkCacheTime` measures the time since the saved check, takes whole hours from it and uses
 * them for the pet's neglect and the next presents. Separately, the reminder methods cancel and
 * schedule notifications and keep their ids in the saves. `wantsAlerts_` gates only the
 * scheduling, and `badge_` counts the reminders since the last clearing.
 */
#include "game/utility/notifications_manager.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr ClockSeconds kHour = 3600;

constexpr int kHoursUntilDrained = 6;
constexpr int kHoursUntilLonely = 8;
constexpr int kHoursUntilHungry = 8;
// This and `kHoursUntilSick` serve both the reminder and `neglectPet`, so a change moves the
// warning and the event together.
constexpr int kHoursUntilDirty = 10;
constexpr int kHoursUntilSick = 12;
constexpr int kHoursUntilPresents = 24;

constexpr int kFewestPaidTaps = 4;
constexpr int kMostPaidTaps = 8;
constexpr int kPaidKicks = 10;

/// Less than an hour is carried to the next check. Whole hours use up all the time gathered, also
/// those of a clock that was set back, which are thus charged only once.
int takeWholeHours(ClockSeconds& gathered) {
    // 3000 seconds give 0 hours and stay gathered; 5400 give 1 hour and leave nothing; -7200 give
    // -2 and leave nothing.
    const ClockSeconds hours = gathered / kHour;
    if (hours != 0) gathered = 0;
    // Clamped while still a `ClockSeconds`, so that an extreme clock change cannot overflow the
    // int.
    return static_cast<int>(std::clamp<ClockSeconds>(hours, -kMaxCount, kMaxCount));
}

}  // namespace

struct NotificationsManager::Reminder {
    std::string name;
    std::string alert;
    std::string msg;
};

void NotificationsManager::initialize() {
    listen(events::check_cache_time, &NotificationsManager::checkCacheTime);
    listen(events::addNotifications, &NotificationsManager::addNotifications);
    listen(events::updateNotifications, &NotificationsManager::updateNotifications);
    listen(events::clearAllNotifications, &NotificationsManager::clearAllNotifications);
    listen(events::alerts_toggle, [this](const Ticked& box) {
        wantsAlerts_ = box.state;
        updateNotifications();
    });
    checkCacheTime();
    // Loading the option schedules nothing; reminders wait for an add or update event.
    wantsAlerts_ = saves().getOptionData().alerts;
}

void NotificationsManager::addNotifications() {
    if (!wantsAlerts_) return;
    const auto inHours = [start = now()](int hours) { return start + hours * kHour; };
    schedule({"pet_sick", "Your pet is sick!", "Your pet got sick and needs your care!"},
             inHours(kHoursUntilSick));
    schedule({"pet_dirty", "Your pet needs a bath!", "Your pet got dirty, time for a nice shower!"},
             inHours(kHoursUntilDirty));
    schedule({"pet_lonely", "Your pet is lonely!", "Your pet wants to play some games!"},
             inHours(kHoursUntilLonely));
    schedule({"pet_hungry", "Your pet is hungry!", "Your pet is hungry, feed it something yummy!"},
             inHours(kHoursUntilHungry));

    const SceneData garden = saves().getGardenData();
    for (const auto& [pile, seed] : garden.plantedSeedData) {
        // Each unripe seed gets a reminder of its own, and a ripe one gets none.
        if (seed.isRipe(now())) continue;
        schedule({"seed_grown", "Seed Grown!", "One of your vegetables is ready for picking!"},
                 seed.ripeAt());
    }
}

void NotificationsManager::clearAllNotifications() {
    stage().notifications.cancelAll();
    badge_ = 0;
    saves().clearNotificationData();
}

// Clearing first keeps old reminders from being doubled. With alerts switched off, it leaves none
// at all.
void NotificationsManager::updateNotifications() {
    clearAllNotifications();
    addNotifications();
}

// The badge is taken before it is raised: after a clearing, the four care reminders carry 0 to 3
// and the first seed 4.
void NotificationsManager::schedule(const Reminder& reminder, ClockSeconds due) {
    saves().saveNotificationID(stage().notifications.schedule(
        {due, reminder.alert, badge_++, {.msg = reminder.msg, .name = reminder.name}}));
}

void NotificationsManager::checkCacheTime() {
    const ClockSeconds previous = saves().getTimeData();
    const ClockSeconds current = now();
    // Stored at once, so that another check starts from here and does not count the same span
    // again.
    saves().saveTimeData(current);

    TicksData ticks = saves().getTicks();
    // Refers into `ticks`, so what `takeWholeHours` resets is also what gets saved. With 1800
    // seconds kept and 2700 passed, 4500 give 1 hour and 0 remains.
    ClockSeconds& gathered =
        ticks.totalTime.emplace(ticks.totalTime.value_or(0) + current - previous);
    const int hours = std::exchange(ticks.hourTicks, 0) + takeWholeHours(gathered);
    neglectPet(hours);

    // 20 hours kept and 5 new ones make 25, which is a new day. The count restarts at 0, and even
    // a long absence brings presents only once.
    int& towardsPresents = ticks.totalTicks.emplace(ticks.totalTicks.value_or(0) + hours);
    const bool isNewDay = towardsPresents >= kHoursUntilPresents;
    if (isNewDay) {
        towardsPresents = 0;
        ticks.petTaps = random().between(kFewestPaidTaps, kMostPaidTaps);
        ticks.petBallCoinBounces = kPaidKicks;
    }
    // Before the presents come: they are saved in the same file.
    saves().saveTicks(ticks);
    if (isNewDay) {
        send(events::do_presents);
        send(sounds::alert_sound);
    }
}

// The limits apply to the hours of one check, not to a sum over several: 11 hours drain and dirty
// the pet, while two checks of 5 hours do nothing here. Negative hours do nothing either.
void NotificationsManager::neglectPet(int hours) {
    if (hours >= kHoursUntilDrained) {
        send(events::setEnergy, {saves().getPetData().wasSleeping ? kFullNeed : -kFullNeed});
        send(events::setHealth, {-kFullNeed});
        send(events::setFood, {-kFullNeed});
    }
    if (hours >= kHoursUntilSick) send(events::pet_is_sick);
    if (hours >= kHoursUntilDirty) send(events::pet_is_dirty);
}

}  // namespace game
