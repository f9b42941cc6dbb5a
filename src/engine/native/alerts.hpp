// Modal messages, shown one at a time in the order asked for. The game runs on behind them.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/motion/timeline.hpp"

namespace engine {

class Stage;

struct Alert {
    std::string title;
    std::string message;
    /// One or two labels, from left to right.
    std::vector<std::string> buttons;
    /// The button that Enter presses. Escape presses the other one, if there are two.
    std::size_t accept = 0;
    /// Called when the accepting button is pressed, after the alert has gone.
    Callback onAccept;
};

class Alerts {
public:
    /// How long an alert takes to pop up. Its buttons wait for that, so that the second half of a
    /// double tap cannot answer a question that nobody has read.
    static constexpr Duration kPopTime = 150ms;
    /// How long a tapped button's place stays deaf, so that the second half of a double tap cannot
    /// hit what the alert covered.
    static constexpr Duration kGuardTime = 300ms;

    Alerts(Stage& stage, Handle<Group> layer);

    void show(Alert alert);
    /// The alert on the screen, or null.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front(); }
    void press(Key key);

    /// A spinner that tells the player to wait, and takes all input meanwhile.
    void setActivityIndicator(bool isShown);

private:
    Handle<Group> newBackdrop();
    void present();
    void addButtons(Group& card, double y);
    void guard(const Box& place);
    void answer(std::size_t button);

    Stage& stage_;
    Handle<Group> layer_;
    Timeline timeline_;
    std::deque<Alert> queue_;
    Owned<Group> view_;
    Owned<Group> indicator_;
};

}  // namespace engine
