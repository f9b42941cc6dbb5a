/*
 * Keeps scheduled notifications in an unsorted list and, whenever delivery is asked for, sends
 * those whose time has come through the dispatcher, earliest first.
 */
#include "engine/native/notifications.hpp"

#include <algorithm>

namespace engine {

Notifications::Notifications(Device& device, Dispatcher& dispatcher)
    : device_(device), dispatcher_(dispatcher) {
    takeBack();
}

int Notifications::schedule(Notification notification) {
    pending_.push_back(std::move(notification));
    return ++lastId_;
}

void Notifications::deliverDue() {
    while (!pending_.empty()) {
        const auto first = std::min_element(
            pending_.begin(), pending_.end(),
            [](const Notification& a, const Notification& b) { return a.due < b.due; });
        if (first->due > device_.clock.now()) return;
        // Taken out of the list before the send, since a listener may schedule or cancel and so
        // change it.
        const Notification due = std::move(*first);
        pending_.erase(first);
        dispatcher_.send(events::notification, due);
    }
}

}  // namespace engine
