// The frame of the six indoor rooms: decor behind, title and buttons in front. The decor rises to
// stay in view while a menu covers the bottom of the screen.
#pragma once

#include <vector>

#include "game/scenes/room.hpp"
#include "game/scenes/room_decor.hpp"

namespace game {

class DecoratedRoom : public Room {
public:
    void enter() override;

protected:
    /// Builds the decor, then the title and the named layout.
    DecoratedRoom(App& app, Handle<Group> view, const RoomInfo& info, const std::string& layout);

    /// Each goes to its own fixed height, however often and whenever it is asked for.
    virtual void raise(const Move& move);
    void lower(const Move& move);
    /// For what is fixed to the wall but belongs to the interface, like the lamp.
    void raiseWithRoom(const Handle<Object>& object);
    /// Arrows asked for while the room is raised or still moving come once it is down: a room
    /// that slid out mid-lift would leave with a gap along the bottom.
    void showArrows(bool areShown);

    Handle<Image> newTitle(Group& parent);

    RoomDecor& decor() { return decor_; }
    /// The layer above the decor, which stays where it is.
    Group& interface() const { return *interface_; }
    const Layout& layout() const { return layout_; }

private:
    void liftTo(double height, const Move& move);
    void settle();
    void updateArrows();

    Handle<Group> scenery_;
    RoomDecor decor_;
    Handle<Group> interface_;
    Layout layout_;
    std::vector<Handle<Object>> lifted_;
    Timeline lift_;
    double height_ = 0;
    bool isLifting_ = false;
    bool wantsArrows_ = true;
};

}  // namespace game
