// Reminders as the browser's notifications, which page/reminders.js shows while the game's tab is
// open but hidden, once the player has allowed them. A closed tab shows none.
#pragma once

#include "engine/device/device.hpp"

namespace web {

class PageNotifier : public engine::Notifier {
public:
    /// The page asks the player at the first touch, which browsers need for the question.
    PageNotifier(engine::Clock& clock, engine::Log& log);

    void handOver(const std::vector<engine::Notification>& notifications) override;

private:
    engine::Clock& clock_;
    engine::Log& log_;
};

}  // namespace web
