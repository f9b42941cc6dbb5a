// Time's only way to the pet: the reminders that call the player back, and the check that turns
// the hours since the last start or resume into needs, sickness and presents.
#pragma once

#include "game/utility/module.hpp"

namespace game {

class NotificationsManager : public Module {
public:
    explicit NotificationsManager(App& app) : Module(app, "main") {}

    /// Runs the check at once, so the pet, the presents and the sounds must already listen.
    void initialize();

private:
    struct Reminder;

    void addNotifications();
    void clearAllNotifications();
    void updateNotifications();
    void schedule(const Reminder& reminder, ClockSeconds due);

    void checkCacheTime();
    void neglectPet(int hours);

    bool wantsAlerts_ = false;
    int badge_ = 0;
};

}  // namespace game
