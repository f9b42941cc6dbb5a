// Something that the arcade's ships shoot at.
#pragma once

#include "engine/stage.hpp"
#include "game/data/vocabulary.hpp"

namespace game {

class Enemy : public Group {
public:
    explicit Enemy(Stage& stage) : blink_(stage.scheduler) {}

    int score = 0;
    /// The hits still needed.
    int health = 1;
    /// What shots are tested against. Without one, the whole enemy is.
    Handle<Object> hitbox;
    // Only an enemy that survives a hit needs these.
    Handle<Object> normalImage;
    Handle<Object> flashImage;

    /// Flashes three times. Each enemy blinks by itself, and a new blink replaces its last.
    void blink();

private:
    void showFlash(bool isShown);

    Timeline blink_;
};

}  // namespace game
