// Everything that the monkey can do to the game.
#pragma once

#include <functional>
#include <string_view>

#include "monkey/cards.hpp"
#include "monkey/report.hpp"
#include "monkey/view.hpp"

namespace monkey {

class Hands {
public:
    /// `onLaunch` is called after each restart.
    Hands(Player& player, Random& dice, Callback onLaunch)
        : player_(player), dice_(dice), onLaunch_(std::move(onLaunch)) {}

    /// Does one thing, lets some time pass or none, and says what it was.
    std::string_view act(const View& view);
    /// The control that the last action aimed at, if any.
    const std::string& target() const { return target_; }

private:
    struct Action;

    // Each is false when the screen offers no chance for it.
    bool tapControl(const View& view);
    bool doubleTap(const View& view);
    bool tapTwoControls(const View& view);
    bool tapAnywhere(const View& view);
    bool dragControl(const View& view);
    bool dragAnywhere(const View& view);
    bool carryToUse(const View& view);
    bool playCards(const View& view);
    bool interruptDrag(const View& view);
    bool answerAlert(const View& view);
    bool type(const View& view);
    bool pressKey(const View& view);
    bool waitLong(const View& view);
    bool suspend(const View& view);
    bool setClock(const View& view);
    bool restart(const View& view);

    std::optional<Vec2> chooseControl(const View& view);
    Vec2 anywhere();
    std::chrono::seconds timeJump();
    void pause();
    bool oneIn(int chances) { return dice_.between(1, chances) == 1; }

    Player& player_;
    Random& dice_;
    Callback onLaunch_;
    Tally uses_;
    CardMemory cards_;
    std::string target_;
};

}  // namespace monkey
