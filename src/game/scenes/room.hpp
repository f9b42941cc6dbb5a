// What all seven rooms share: the arrows round the ring, and the look at the garden on entering.
#pragma once

#include "game/data/rooms.hpp"
#include "game/utility/module.hpp"

namespace game {

/// A room's own steps begin by calling these. It must load a layout with the two arrows.
class Room : public Scene, public Module {
public:
    void enter() override;
    void exit() override;

protected:
    Room(App& app, Handle<Group> view, const RoomInfo& info);

    /// Answers an arrow, just before the next room slides in.
    virtual void acknowledgeArrow() { send(sounds::button_sound); }

    const RoomInfo& info() const { return info_; }
    Group& view() const { return *view_; }

private:
    void walkTo(const RoomInfo& neighbour, const SceneOptions& slide);
    void checkGrownPlants();

    Handle<Group> view_;
    const RoomInfo& info_;
};

}  // namespace game
