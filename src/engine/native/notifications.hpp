// Local notifications. One that falls due while the game is in front is delivered to the game; for
// the time that the game is away, the rest are handed to the device.
#pragma once

#include <vector>

#include "engine/device/device.hpp"
#include "engine/events/dispatcher.hpp"

namespace engine {

namespace events {

inline constexpr Event<Notification> notification{"notification"};

}  // namespace events

class Notifications {
public:
    Notifications(Device& device, Dispatcher& dispatcher);

    /// Returns an id that no other notification of this run has.
    int schedule(Notification notification);
    void cancelAll() { pending_.clear(); }
    const std::vector<Notification>& pending() const { return pending_; }

    void deliverDue();
    void handOver() { device_.notifier.handOver(pending_); }
    void takeBack() { device_.notifier.handOver({}); }

private:
    Device& device_;
    Dispatcher& dispatcher_;
    std::vector<Notification> pending_;
    int lastId_ = 0;
};

}  // namespace engine
