// Breakout: keep one ball up with the paddle until it has broken every block.
#pragma once

#include "game/minigames/arcade/arcade_game.hpp"

namespace game {

class Breakout : public ArcadeGame {
public:
    explicit Breakout(App& app);

private:
    void buildField(const Layout& background) override;
    void tick() override;

    void layBlocks();
    void launch();
    void moveBall();
    void deflect(const BallInfluence& influence);

    std::vector<Block> blocks_;
    Handle<Object> ball_;
    Vec2 velocity_;
    bool isLaunched_ = false;
};

}  // namespace game
