// The day's presents: a gift box that flies in from the left, and now and then a poop. They wait on
// the floor of every room until they are tapped, also from one run to the next, and keep out of
// the way of panels and games.
#pragma once

#include <vector>

#include "game/data/rooms.hpp"
#include "game/utility/module.hpp"

namespace game {

class Gifts : public Module {
public:
    explicit Gifts(App& app) : Module(app, "gifts") {}

    /// Also starts the physics world.
    void initialize();
    /// Lays out, in front of what is made so far, those that were waiting when the game last ended.
    void bringBackPresents();

private:
    void enableGround();
    void disableGround();
    void watchForCover();
    void showWhileUncovered();

    void savePresents();

    void doPresents();
    /// At `x` across, in content units.
    void dropPoop(double x);
    void cleanUp(const Handle<Group>& poop, const Handle<Object>& puff);
    Handle<Object> newGift();
    void throwGift();
    void layGift(double x);
    /// Takes the gift out of the physics world, and stands it on the floor within the screen.
    void settle(const Handle<Object>& gift);
    /// The nearest place to the right where a gift hides none that has settled.
    double freeSpotFrom(double x) const;
    void settleAll();
    void openGift();
    void awardCoins();
    void award(const RoomInfo& room, const InventoryEntry& unit);

    Handle<Rect> floor_;
    Handle<Group> presents_;
    /// Those not yet tapped, oldest first.
    std::vector<Handle<Object>> waiting_;
    /// The gifts that still have a body.
    std::vector<Handle<Object>> thrown_;
    bool hasGround_ = false;

    bool isHudHidden_ = false;
    bool isPanelOpen_ = false;
    Task fadeIn_;
};

}  // namespace game
