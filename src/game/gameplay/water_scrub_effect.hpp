// The burst of soap bubbles that spreads from the point where the sponge scrubs the pet.
#pragma once

#include "game/utility/module.hpp"

namespace game {

class WaterScrubEffect : public Module {
public:
    explicit WaterScrubEffect(App& app);

    void setPosition(Vec2 point) { group_->moveTo(point); }
    /// Each bubble goes on from where it stood when the effect was last stopped.
    void startEffect();
    void stopEffect();

private:
    struct Bubble;

    void aim(Bubble& bubble);
    void run(const Handle<Bubble>& bubble);

    Owned<Group> group_;
};

}  // namespace game
