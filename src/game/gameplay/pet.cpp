/*
 * Joins the pet's helpers to the events that drive them. initialize() first loads the saved state
 * into the helpers and then starts listening. From then on the handlers pass taps, games, items
 * and care to the members that keep the numbers, and those save their own values. A change of
 * size, sickness or dirt made here is saved here. Vertical moves meet in moveTo(), which also ends
 * the running behaviour.
 */
#include "game/gameplay/pet.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr int kExpForItem = 2;
constexpr int kExpForGame = 5;
constexpr int kExpForCare = 5;
constexpr int kHealthForTap = 4;
constexpr int kHealthForGame = 10;
constexpr int kEnergyForGame = -10;
constexpr double kGrowth = 1.1;

/// How far a menu raises the pet, as a fraction of the screen's height.
constexpr double kRaise = 0.25;

// The shadow goes in before the member initializer of `frontGroup_` adds the body, so the body is
// drawn over it.
Handle<Group> newPetGroup(Factory& factory) {
    const Handle<Group> group(std::make_shared<Group>());
    group->name = "pet";
    const Vec2 underFeet{0, 104 * factory.screen.sy};
    const auto shadow =
        factory.newImage(*group, "assets/images/pet/shadow.png", {187, 32}, underFeet);
    shadow->takesInput = false;
    return group;
}

}  // namespace

Pet::Pet(App& app) : Module(app, "pet"), petGroup_(newPetGroup(app.factory)) {}

void Pet::initialize() {
    const PetData saved = saves().getPetData();
    stage().root().insert(petGroup_);
    petGroup_->moveTo({screen().centre().x, restY()});
    petGroup_->setScale({kPetStartScale, kPetStartScale});
    // grow() writes both fields together. Until a size has been saved, the start scale stands.
    if (saved.petXScale && saved.petYScale) {
        petGroup_->setScale({*saved.petXScale, *saved.petYScale});
    }

    outfit_.initialize(saved);
    purse_.initialize(saved);
    needs_.initialize(saved);
    level_.initialize(saved);
    // Both conditions start as false, so loading false is no change and sends no cured or cleaned
    // event.
    animations_.setIfDirty(saved.isDirty);
    animations_.setSick(saved.isSick);

    listenForPlay();
    listenForCare();
    listenForMenus();
    // Ends the hold. Until here the calls above recorded conditions without starting a pose, and
    // the next doBehavior() shows them all together.
    animations_.tempDisable();
}

void Pet::listenForPlay() {
    listen(petGroup_, events::tap, &Pet::handleTap);
    listen(events::pet_ball_tap, [this] {
        if (!animations_.getIfAnimating()) purse_.awardCoinFrom(&TicksData::petBallCoinBounces);
    });
    listen(events::game_finished, &Pet::finishGame);
    listen(events::doEnjoyBehavior, [this] { animations_.doBehavior(Behavior::compress); });
    listen(events::do_pet_star_effect, [this] { stars_.startEffect(petGroup_->position()); });
}

void Pet::listenForCare() {
    listen(events::use_item, &Pet::useItem);
    listen(events::doPetSleep, [this] { setSleeping(true); });
    listen(events::doPetAwake, [this] { setSleeping(false); });
    listen(events::pet_is_sick, [this] { setSick(true); });
    listen(events::pet_is_dirty, [this] { setDirty(true); });
    listen(events::cured_sick_pet, &Pet::rewardCare);
    listen(events::cleaned_dirty_pet, &Pet::rewardCare);
    listen(events::scrub_pet, [this] {
        animations_.fadeOutDirt();
        animations_.addBubbles();
    });
    listen(events::wash_bubbles, [this] {
        animations_.removeBubbles();
        animations_.setWet(true);
    });
    listen(events::dry_pet, [this] { animations_.setWet(false); });
}

void Pet::listenForMenus() {
    listen(events::center_pet, &Pet::raise);
    listen(events::reset_pet_position, &Pet::resetPosition);
    listen(events::hidePet, [this] { petGroup_->isVisible = false; });
    listen(events::showPet, [this] { petGroup_->isVisible = true; });
    listen(events::disable_pet_touch, [this] { isTouchEnabled_ = false; });
    listen(events::enable_pet_touch, [this] { isTouchEnabled_ = true; });
}

void Pet::handleTap() {
    if (!isTouchEnabled_ || animations_.getIfAnimating() || animations_.getIfSick()) return;
    send(sounds::pet_tap_sound);
    // Health is tied to the coin. When the purse gives none, the tap still has its sound and its
    // animation.
    if (purse_.awardCoinFrom(&TicksData::petTaps)) needs_.changeHealth({kHealthForTap});
    // Comes after the health change, which can end sadness: a sad pet at health 12 reaches 16,
    // cheers up and can do a trick on this same tap.
    animations_.doRandomTapAnimation();
}

void Pet::finishGame() {
    level_.gainExperience(kExpForGame);
    // This can bring on the tired alert: energy 20 drops to 10, under the limit of 15 in PetNeeds.
    needs_.changeEnergy({kEnergyForGame});
    needs_.changeHealth({kHealthForGame});
}

void Pet::setSleeping(bool isSleeping) {
    animations_.setIfSleeping(isSleeping);
    // Poses read the sleeping condition when they start, so a new one is asked for. If the pet is
    // animating, the request is dropped and a later pose shows the change.
    doNormalBreathing();
}

void Pet::setSick(bool isSick) {
    saves().changePetData([isSick](PetData& pet) { pet.isSick = isSick; });
    animations_.setSick(isSick);
}

void Pet::setDirty(bool isDirty) {
    saves().changePetData([isDirty](PetData& pet) { pet.isDirty = isDirty; });
    animations_.setIfDirty(isDirty);
}

// Runs on the events that the behaviour machine sends when sickness or dirt really ends. Curing a
// healthy pet therefore earns nothing here.
void Pet::rewardCare() {
    send(sounds::cure_pet_sound);
    level_.gainExperience(kExpForCare);
}

void Pet::useItem(const UseItem& item) {
    const auto effect = itemEffects().find(item.file);
    // An item without an entry does nothing at all: no sound, no experience, no bites.
    if (effect == itemEffects().end()) return;
    send(sounds::pet_eat_sound);
    level_.gainExperience(kExpForItem);
    applyEffect(effect->second);
    // Settles the pet as well, which gives the bites a resting pose to play over. It has to come
    // before the eating, because settling stops any bites in progress.
    resetPosition({.skipAnim = true});
    animations_.doEatAnimation();
}

void Pet::applyEffect(const ItemEffect& effect) {
    switch (effect.misc) {
        case ItemAction::none: return nourish(effect);
        case ItemAction::cure: return setSick(false);
        // Sets the experience to 0, so the 2 points just given for the item are lost with the
        // rest.
        case ItemAction::levelup: return level_.levelUp();
        case ItemAction::grow: return grow();
        // A pet both sick and dirty earns the care reward twice: 5 + 5, on top of the 2 for the
        // item.
        case ItemAction::allinone:
            nourish(effect);
            setSick(false);
            return setDirty(false);
    }
}

void Pet::nourish(const ItemEffect& effect) {
    needs_.changeHealth({effect.heart});
    needs_.changeEnergy({effect.energy});
    needs_.changeFood({effect.food});
}

void Pet::grow() {
    Vec2 scale = Vec2{petGroup_->xScale, petGroup_->yScale} * kGrowth;
    // Growth compounds, from 1 to 1.1 to 1.21. The width alone is compared with the limit, and
    // then sets both axes. The capped size is what gets saved.
    if (scale.x > kPetMaxScale) scale = {kPetMaxScale, kPetMaxScale};
    petGroup_->setScale(scale);
    saves().changePetData([scale](PetData& pet) {
        pet.petXScale = scale.x;
        pet.petYScale = scale.y;
    });
}

// y grows downwards. On a screen 1000 high the pet rests at 650. Caught at 500 on its way down, it
// is sent to 650 - 250 = 400 and not to 250.
void Pet::raise(const Move& move) {
    // A pet that is still on its way down is measured from the floor, or it would overshoot.
    const double from = move.skipAnim ? restY() : std::max(petGroup_->y, goalY_);
    moveTo(from - kRaise * screen().H, move);
}

void Pet::moveTo(double y, const Move& move) {
    animations_.settle();
    // Without this the earlier tween would go on pulling at the same y.
    moves_.cancel();
    // Set before the pet arrives, since raise() needs the goal of a move that is still running.
    goalY_ = y;
    if (move.skipAnim) {
        petGroup_->y = y;
    } else {
        moves_.to(petGroup_, {.y = y, .time = 400ms});
    }
}

}  // namespace game
