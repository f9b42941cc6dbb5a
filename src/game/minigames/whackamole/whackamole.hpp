// Whack-a-Bird: waves of targets rise out of five pipes, to be tapped against a one-minute clock.
#pragma once

#include <vector>

#include "game/minigames/pet_game.hpp"

namespace game {

class Whackamole : public PetGame {
public:
    explicit Whackamole(App& app);

    void destroy() override;

private:
    struct Target {
        Handle<Object> object;
        /// Its height behind the pipe.
        double outY = 0;
    };

    void build() override;
    void onPlayPressed() override;
    void onInstructionsGone() override;
    void hold(bool isHeld) override;
    void onClockStep() override;

    void raiseWave();
    void sinkWave();
    void hitBird(const TargetHit& hit);
    void hitTimeTarget(const TargetHit& hit, Event<> sound);
    void takeFromWave(const Handle<Object>& target);

    /// The targets that have not been tapped.
    std::vector<Target> wave_;
    /// The current wave's rising, staying up and sinking.
    Timeline waveTimeline_;
    Duration stayUpTime_ = 5s;
};

}  // namespace game
