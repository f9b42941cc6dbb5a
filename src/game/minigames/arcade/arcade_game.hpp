// What the mall's three retro games share: a player steered by two buttons, the score in digit
// pictures, pausing, and an end that pays in coins. Speeds are content units a tick.
#pragma once

#include <optional>

#include "game/minigames/arcade/arcade_collision.hpp"
#include "game/minigames/minigame_module.hpp"

namespace game {

struct ArcadeInfo {
    std::string_view title;
    std::string_view tag;
    std::string_view folder;
    double playerSpeed = 0;
    /// How near the player's centre may come to the screen's sides, in player widths.
    double playerMargin = 1;
    /// Then the end screen tells a win from a loss, and shows the coins.
    bool canBeWon = true;
};

class ArcadeGame : public MinigameModule {
public:
    void destroy() override;

protected:
    enum class Outcome { lost, won };

    ArcadeGame(App& app, const ArcadeInfo& info);

    /// Makes the game's own objects, which wait under the instructions.
    virtual void buildField(const Layout& background) = 0;
    /// The instructions have faded.
    virtual void start() {}
    /// Called in every state.
    virtual void tick() = 0;

    bool isRunning() const { return state_ == State::running; }
    void stepPlayer();
    /// Only the first end of a play counts.
    void end(Outcome outcome);

    const Handle<Object>& player() const { return player_; }
    ArcadeCollision& collision() { return *collision_; }
    /// Its work stands still behind the pause screen, and stops at the end of the play.
    Timeline& playTimers() { return playTimers_; }

private:
    enum class State { instructions, running, paused, over };
    enum class Direction { left = -1, stopped = 0, right = 1 };

    void build() final;
    void registerListeners();
    void play();
    void pause();
    void resume();
    void steer(const ButtonPress& press);
    void addToScore(const Points& points);
    void drawScore();
    void drawDigits(std::string name, int value, double across);
    void showOutcome(Outcome outcome, int coins);

    const ArcadeInfo info_;
    State state_ = State::instructions;
    Direction direction_ = Direction::stopped;
    int score_ = 0;
    Handle<Object> player_;
    Layout endScreen_;
    Handle<Group> scoreRows_;
    std::optional<ArcadeCollision> collision_;
    Timeline playTimers_;
};

}  // namespace game
