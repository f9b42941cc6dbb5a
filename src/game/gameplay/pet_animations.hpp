// The pet's behaviour machine. It shows one behaviour at a time, and holds the conditions that
// change how the behaviours look.
#pragma once

#include "game/gameplay/pet_eating.hpp"
#include "game/gameplay/pet_poses.hpp"
#include "game/gameplay/pet_tricks.hpp"
#include "game/gameplay/pet_washing.hpp"

namespace game {

enum class Behavior { normal_breathing, compress, fly, bounce, sad };

class PetAnimations : public Module {
public:
    PetAnimations(App& app, PetBody& body) : Module(app, "pet"), body_(body) {}

    /// Ends the hold under which the machine starts, during which no behaviour does.
    void tempDisable() { isOnHold_ = false; }

    /// Dropped, not queued, while the pet is animating. A sad pet answers with the sad pose.
    void doBehavior(Behavior behavior);
    void stopCurrentBehavior();
    /// Cuts short whatever the pet is doing, and lets it rest.
    void settle();
    void doRandomTapAnimation();
    void doEatAnimation();

    /// Something is playing that must not be interrupted.
    bool getIfAnimating() const { return isAnimating_; }
    bool getIfSick() const { return conditions_.sick; }

    // These show at once, unless the pet is animating.
    void setSick(bool isSick);
    void setIfDirty(bool isDirty);
    void setSad(bool isSad);

    // These show when a pose next starts.
    void setIfTired(bool isTired) { conditions_.tired = isTired; }
    void setIfSleeping(bool isSleeping) { conditions_.sleeping = isSleeping; }
    void setWet(bool isWet);

    /// One scrub's worth.
    void fadeOutDirt();
    void addBubbles() { washing_.addBubbles(); }
    void removeBubbles() { washing_.removeBubbles(); }

private:
    void startPose();
    void startTrick(void (PetTricks::*trick)(Callback));

    PetBody& body_;
    PetConditions conditions_;
    PetPoses poses_{app(), body_, conditions_};
    PetTricks tricks_{app(), body_, conditions_};
    PetWashing washing_{app(), body_, conditions_};
    PetEating eating_{app(), body_};
    bool isOnHold_ = true;
    bool isAnimating_ = false;
};

}  // namespace game
