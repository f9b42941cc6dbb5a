// An editor for laying out a stage: pick pictures from a palette, drag them into place, and tap one
// to take it away. The result is saved after every touch. The game does not enter it.
#pragma once

#include "game/utility/listener_list.hpp"
#include "game/utility/module.hpp"

namespace game {

class SceneObjectPlacement : public Scene, public Module {
public:
    SceneObjectPlacement(App& app, Handle<Group> view);

    void exit() override;

private:
    void placeCopyOf(const Image& picture);
    bool drag(const Handle<Object>& copy, const Touch& touch);
    void save();

    /// Holds the copies, in the order in which they were placed.
    Handle<Group> placed_;
    Handle<Object> dragged_;
    /// From the finger to the centre of what it drags.
    Vec2 grip_;
    ListenerList listeners_;
};

}  // namespace game
