// The pet's home, and the first room that the player sees. Its lamp sends the pet to sleep.
#pragma once

#include "game/gameplay/bedroom_menu.hpp"
#include "game/gameplay/tutorial.hpp"
#include "game/gameplay/wardrobe/wardrobe.hpp"
#include "game/scenes/decorated_room.hpp"

namespace game {

class SceneBedroom : public DecoratedRoom {
public:
    SceneBedroom(App& app, Handle<Group> view);

    /// Called once, at start-up: a level-up opens wardrobe items whichever room is shown.
    static void addMainListeners(App& app);

    void enter() override;

private:
    void acknowledgeArrow() override;
    void raise(const Move& move) override;

    void handleLampHit();
    /// Switches the light on if it is off, and tells whether it was.
    bool lightFirst();
    void openMenu();
    void openMoreGames();
    void openWardrobe();
    void closeWardrobe();

    Wardrobe wardrobe_;
    BedroomMenu menu_{app()};
    Tutorial tutorial_{app()};
};

}  // namespace game
