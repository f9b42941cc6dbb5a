// The mall: a cafe, the costume boutique and the arcade behind one panel.
#pragma once

#include "game/gameplay/boutique.hpp"
#include "game/scenes/game_launcher.hpp"
#include "game/scenes/shop_room.hpp"

namespace game {

class SceneMall : public ShopRoom {
public:
    SceneMall(App& app, Handle<Group> view);

    void enter() override;

private:
    void openCategory(const ButtonPress& press);
    void openBoutique();
    void startGame(const ButtonPress& press);

    Boutique boutique_{app()};
    GameLauncher launcher_{app()};
};

}  // namespace game
