// Makes Whack-a-Bird's targets. Like a button, a target answers a tap with an event.
#pragma once

#include "game/data/minigame_events.hpp"
#include "game/utility/factory.hpp"

namespace game {

class ObjectForge {
public:
    ObjectForge(Factory& factory, Group& parent) : factory_(factory), parent_(parent) {}

    /// Of a kind drawn by the spawn odds.
    Handle<Group> getRandomTarget(Random& random);

private:
    Handle<Group> getTimeBonus();
    Handle<Group> getBadMole();
    /// A shielded one sits in a bubble, which the first tap bursts.
    Handle<Group> getNormalMole(bool isShielded = false);
    Handle<Group> getBonusMole();

    Handle<Group> newTarget(Event<TargetHit> dispatch, TargetHit hit);

    Factory& factory_;
    Group& parent_;
};

}  // namespace game
