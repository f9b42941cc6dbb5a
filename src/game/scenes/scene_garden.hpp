// The garden: an item bar of picked crops, and the pot that leads into the greenhouse.
#pragma once

#include "game/gameplay/greenhouse/greenhouse.hpp"
#include "game/gameplay/inventory.hpp"
#include "game/scenes/room.hpp"

namespace game {

class SceneGarden : public Room {
public:
    SceneGarden(App& app, Handle<Group> view);

    void enter() override;
    void exit() override;

private:
    void openGreenhouse();
    void storeCrop(const Crop& crop);

    Handle<Group> interface_;
    Handle<Group> greenhouseLayer_;
    Inventory inventory_;
    Greenhouse greenhouse_;
};

}  // namespace game
