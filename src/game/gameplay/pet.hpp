// The pet: one for the whole run, above every scene. It joins its needs, level, purse, outfit and
// behaviours, and answers taps, items and the menus that move it. Others reach it by events only.
#pragma once

#include "game/data/item_effects.hpp"
#include "game/gameplay/pet_level.hpp"
#include "game/gameplay/pet_needs.hpp"
#include "game/gameplay/pet_outfit.hpp"
#include "game/gameplay/pet_purse.hpp"
#include "game/gameplay/star_explosion_effect.hpp"

namespace game {

class Pet : public Module {
public:
    explicit Pet(App& app);

    /// Puts the pet on the stage as it was saved, and tells the HUD its first values.
    void initialize();
    void doNormalBreathing() { animations_.doBehavior(Behavior::normal_breathing); }

private:
    void listenForPlay();
    void listenForCare();
    void listenForMenus();

    void handleTap();
    void finishGame();
    void setSleeping(bool isSleeping);
    void setSick(bool isSick);
    void setDirty(bool isDirty);
    void rewardCare();

    void useItem(const UseItem& item);
    void applyEffect(const ItemEffect& effect);
    void nourish(const ItemEffect& effect);
    void grow();

    void raise(const Move& move);
    void resetPosition(const Move& move) { moveTo(restY(), move); }
    void moveTo(double y, const Move& move);
    double restY() const { return 0.65 * screen().H; }

    /// Holds the shadow, which stays on the floor, and the body, which can leave it.
    Owned<Group> petGroup_;
    Handle<PetBody> frontGroup_ = petGroup_->add<PetBody>(app());
    PetAnimations animations_{app(), *frontGroup_};
    PetOutfit outfit_{app(), *frontGroup_, animations_};
    PetNeeds needs_{app(), animations_};
    PetLevel level_{app()};
    PetPurse purse_{app()};
    StarExplosionEffect stars_{app()};

    /// Apart from the behaviours' timelines, so that none of them strands the pet in mid-air.
    Timeline moves_{stage().scheduler};
    /// Where the last move ends.
    double goalY_ = restY();
    bool isTouchEnabled_ = true;
};

}  // namespace game
