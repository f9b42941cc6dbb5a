// The game room: a picker for the five pet games, and a ball to bat about.
#pragma once

#include "game/gameplay/ball.hpp"
#include "game/scenes/decorated_room.hpp"
#include "game/scenes/game_launcher.hpp"
#include "game/scenes/room_shop_panel.hpp"

namespace game {

class SceneGameroom : public DecoratedRoom {
public:
    SceneGameroom(App& app, Handle<Group> view);

    void enter() override;

private:
    // In this order, so that the panel covers the ball.
    BallToy ball_;
    RoomShopPanel panel_;
    GameLauncher launcher_;
};

}  // namespace game
