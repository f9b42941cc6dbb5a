// The frame of the game room's five games: the buttons, the running score, the clock, and the end
// screen on which the coins count up.
#pragma once

#include "game/minigames/minigame_module.hpp"

namespace game {

class PetGame : public MinigameModule {
protected:
    /// `waiting` lasts from the fade of the instructions until the game sets itself running.
    enum class State { instructions, waiting, running, paused, over };

    struct CountUp {
        Duration step = 50ms;
        /// Of the "+" text, as a fraction of the screen.
        double height = 0.505;
    };

    /// For a game that shares its folder with another: files that take the place of the pictures
    /// of the layouts' `backdrop` and `how_to`. Empty keeps the layout's.
    struct Pictures {
        std::string_view backdrop;
        std::string_view howTo;
    };

    PetGame(App& app, MinigameInfo info, CountUp countUp, Pictures pictures = {});

    /// A game has a top bar and a pause screen if it has their layers. Returns the background.
    Layout buildFrame(std::initializer_list<Layer> layers);

    /// The instructions begin to fade.
    virtual void onPlayPressed() {}
    virtual void onInstructionsGone() {}
    /// Freezes the play, or lets it run on. The frame sees to the clock.
    virtual void hold(bool /*isHeld*/) {}
    virtual void onClockStep() {}

    /// Shows the running score, at a height given as a fraction of the screen.
    void showScore(double height);
    /// Once the play is over, nothing counts any more.
    void addScore(int points);
    /// The clock moves by `step` once a second.
    void startClock(Duration start, Duration step);
    /// It never goes below 0.
    void moveClock(Duration change);
    /// Stops the clock, shows the end screen and hands in the score and the award. Only the first
    /// end of a play counts.
    void endPlay(int award);

    static int divideRoundingUp(int number, int divisor) {
        return (number + divisor - 1) / divisor;
    }

    State state() const { return state_; }
    void setRunning() { state_ = State::running; }
    int score() const { return score_; }
    Duration clock() const { return clock_; }

private:
    /// At the old picture's size, place and depth, under its name.
    void swapPicture(Layout& layout, std::string_view name, std::string_view file);
    void play();
    void setPaused(bool isPaused);
    Handle<Text> addEndText(const char* name, std::string text, Vec2 place, Color color);

    const CountUp countUp_;
    const Pictures pictures_;
    State state_ = State::instructions;
    int score_ = 0;
    Handle<Text> scoreText_;
    Duration clock_{};
    Task clockTimer_;
    Owned<Group> clockText_;
};

}  // namespace game
