// The bathroom, where the pet is scrubbed, rinsed and dried.
#pragma once

#include "game/gameplay/shower_water.hpp"
#include "game/gameplay/water_scrub_effect.hpp"
#include "game/scenes/decorated_room.hpp"

namespace game {

class SceneBathroom : public DecoratedRoom {
public:
    SceneBathroom(App& app, Handle<Group> view);

    void enter() override;
    void exit() override;

private:
    void useTool(const Drag& drag);
    void scrub(const Drag& drag);
    void dropTool();
    void showControls(bool areShown);

    /// These slide in and out with the view, which lies behind the pet.
    Handle<Group> viewTools_;
    /// While the room is current, copies of the tools and the title stand in front of the pet.
    Owned<Group> stageTools_;
    Owned<Image> stageTitle_;
    Handle<Rect> scrubZone_;
    ShowerWater shower_;
    WaterScrubEffect bubbles_;
};

}  // namespace game
