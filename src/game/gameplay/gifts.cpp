/*
 * Throws presents into the room, keeps them on the floor until they are tapped, and pays out coins
 * or an item. A gift starts with a physics body and is listed in both `waiting_` and `thrown_`;
 * settle() takes the body away and tweens the gift to a free spot. `waiting_` is what
 * savePresents() writes, so a change to it is followed by a save, and bringBackPresents() rebuilds
 * the presents from that record. Events about the ground, the HUD and the pet's touch set flags,
 * from which a check on each frame decides whether the presents are visible.
 */
#include "game/gameplay/gifts.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr Vec2 kGravity{0, 20};
constexpr Body kFloorBody{.type = Body::Type::fixed, .density = 1, .friction = 1, .bounce = 0.4};
constexpr Body kGiftBody{.density = 1, .friction = 1, .bounce = 0};

/// In content units.
constexpr Size kPresentSize{96, 96};
constexpr double kHalfGift = kPresentSize.width / 2;
// Less than the width of a gift, so neighbours overlap but part of each stays in reach.
constexpr double kGiftSpacing = 56;
/// Long enough for a gift to land and stop sliding.
constexpr Duration kFlightTime = 2s;
constexpr Duration kPoopBeat = 300ms;
constexpr int kKitchenLists = 6;

// One thing a gift can hold, with the room whose inventory it goes to.
struct Prize {
    const RoomInfo* room;
    InventoryEntry unit;
};

/// Everything that the lab, the kitchen and the cafe sell.
std::vector<Prize> presentPool(AssetManager& assets) {
    std::vector<Prize> pool;
    const auto addList = [&](const std::string& list, const RoomInfo& room) {
        for (const LayoutRecord& item : assets.getData(list)) {
            pool.push_back({&room, {item.display_name, item.itemFilename, item.name}});
        }
    };
    addList("scenes/lab/potion_shop_buttons", rooms::kLab);
    for (int list = 1; list <= kKitchenLists; ++list) {
        addList(fmt::format("scenes/kitchen/kitchen_shop_sub_buttons{}", list), rooms::kKitchen);
    }
    addList("scenes/mall/mall_shop_sub_buttons1", rooms::kMall);
    return pool;
}

}  // namespace

void Gifts::initialize() {
    floor_ = factory().newUnseenRect(stage().root(), screen().part(1, 0.1), screen().at(0.5, 0.85));
    presents_ = stage().root().add();
    presents_->swallowInput();
    enableGround();

    listen(events::do_presents, &Gifts::doPresents);
    listen(events::disable_gift_ground, &Gifts::disableGround);
    listen(events::enable_gift_ground, &Gifts::enableGround);
    watchForCover();
}

// A flyer game leaves the world stopped, and with a gravity of its own.
void Gifts::enableGround() {
    hasGround_ = true;
    stage().physics.start();
    stage().physics.setGravity(kGravity);
    stage().physics.addBody(floor_, kFloorBody);
}

// Thrown gifts are settled along with the removal, since they would otherwise fall through the
// place where the floor was.
void Gifts::disableGround() {
    hasGround_ = false;
    stage().physics.removeBody(floor_);
    settleAll();
}

// The minigames and the greenhouse hide the HUD. Every panel either holds the panel lock or turns
// the pet's touch off.
void Gifts::watchForCover() {
    listen(events::hideHUD, [this] {
        isHudHidden_ = true;
        settleAll();
    });
    listen(events::showHUD, [this] { isHudHidden_ = false; });
    listen(events::disable_pet_touch, [this] { isPanelOpen_ = true; });
    listen(events::enable_pet_touch, [this] { isPanelOpen_ = false; });
    listen(events::enterFrame, &Gifts::showWhileUncovered);
}

void Gifts::showWhileUncovered() {
    const bool isClear = hasGround_ && !isHudHidden_ && !isPanelOpen_ && !app().panelLock.isHeld();
    // The exchange sets the new visibility and yields the old one. The code below is thus reached
    // only on the frame where the presents become visible again; covering them hides them at once,
    // without a fade.
    if (std::exchange(presents_->isVisible, isClear) || !isClear) return;
    if (presents_->children().empty()) return;
    // The panel that covered them may still be sliding away.
    fadeIn_.cancel();
    presents_->alpha = 0;
    fadeIn_ = timeline().to(presents_, {.alpha = 1, .time = 400ms});
}

void Gifts::bringBackPresents() {
    presents_->toFront();
    // The loop runs over its own copy of the list, because layGift() ends in savePresents(), which
    // replaces the saved one while the loop is still under way.
    const std::vector<WaitingPresent> presents = saves().getTicks().presents;
    for (const WaitingPresent& present : presents) {
        const double x = present.x * screen().W;
        present.kind == "poop" ? dropPoop(x) : layGift(x);
    }
}

// A gift in flight is saved where it is, and a restart lays it on the floor below.
void Gifts::savePresents() {
    std::vector<WaitingPresent> presents;
    for (const auto& present : waiting_) {
        const bool isFlying = std::find(thrown_.begin(), thrown_.end(), present) != thrown_.end();
        const bool isLaid = present->name == "gift" && !isFlying;
        presents.push_back(
            {present->name, (isLaid ? present->originalX : present->x) / screen().W});
    }
    saves().changeTicks([&presents](TicksData& ticks) { ticks.presents = std::move(presents); });
}

void Gifts::doPresents() {
    presents_->toFront();
    if (random().between(0, 100) <= 50) dropPoop(screen().at(0.88, 0).x);
    throwGift();
    savePresents();
}

// Stacks three frames in one group: two that take turns, and a puff that stays hidden until the
// tap.
void Gifts::dropPoop(double x) {
    const auto poop = presents_->add();
    poop->name = "poop";
    poop->moveTo({x, screen().at(0, 0.75).y});
    waiting_.push_back(poop);
    const auto addFrame = [&](int number) {
        const auto frame = factory().newUnscaledImage(
            *poop, fmt::format("assets/images/buttons_other/Poop{}.png", number), kPresentSize);
        frame->isVisible = number == 1;
        return frame;
    };
    const auto first = addFrame(1);
    const auto second = addFrame(2);
    const auto puff = addFrame(3);

    const Task turns = timeline().every(
        kPoopBeat, [first, second] { std::swap(first->isVisible, second->isVisible); });
    poop->onTap([this, poop, puff, turns] {
        // The group outlives the tap while the puff fades. A visible puff means that the coins
        // have been paid, so a second tap gives nothing.
        if (puff->isVisible) return;
        // The turns must stop before cleanUp() hides both frames, or the next swap could interfere
        // with what cleanUp() has set.
        turns.cancel();
        std::erase(waiting_, poop);
        cleanUp(poop, puff);
        savePresents();
    });
}

void Gifts::cleanUp(const Handle<Group>& poop, const Handle<Object>& puff) {
    for (const auto& frame : poop->children()) frame->isVisible = frame == puff;
    send(sounds::poop_sound);
    send(events::addToCoinCount, {random().between(5, 20)});
    timeline().play(
        Sequence().wait(kPoopBeat).tween(puff, {.alpha = 0, .time = kPoopBeat}).remove(poop));
}

// Makes a gift beyond the left edge, listed as waiting but without a body; the caller throws or
// settles it. A tap drops it from both lists, so the timer of throwGift() no longer finds it.
Handle<Object> Gifts::newGift() {
    const auto gift =
        factory().newUnscaledImage(*presents_, "assets/images/buttons_other/Gift-39.png",
                                   kPresentSize, screen().at(-0.1, 0.5));
    gift->name = "gift";
    gift->onTap([this, gift] {
        std::erase(waiting_, gift);
        std::erase(thrown_, gift);
        openGift();
        gift.remove();
        savePresents();
        return true;
    });
    waiting_.push_back(gift);
    return gift;
}

void Gifts::throwGift() {
    const auto gift = newGift();
    // Without a floor, or with the HUD hidden, a gift skips the flight and goes straight to its
    // spot.
    if (!hasGround_ || isHudHidden_) return settle(gift);

    stage().physics.addBody(gift, kGiftBody);
    // The impulse points right and up: y grows downwards here, as the positive gravity shows.
    stage().physics.applyImpulse(gift, screen().at(0.13, -0.05), gift->position());
    thrown_.push_back(gift);
    timeline().after(kFlightTime, [this, gift] {
        // The erase succeeds only if the gift is still in flight. One that has been tapped, or
        // settled by settleAll(), is left alone.
        if (std::erase(thrown_, gift) > 0) settle(gift);
    });
}

void Gifts::layGift(double x) {
    const auto gift = newGift();
    gift->moveTo({x, floor_->contentBounds().yMin - kHalfGift});
    settle(gift);
}

// Without a body, neither the ball nor a later gift can push it off the screen.
void Gifts::settle(const Handle<Object>& gift) {
    stage().physics.removeBody(gift);
    // Brings the angle into the range from -180 to 180, so that the gift turns upright the short
    // way: 350 becomes -10.
    gift->rotation = std::remainder(gift->rotation, 360);
    gift->originalX = freeSpotFrom(gift->x);
    timeline().to(gift, {.x = gift->originalX,
                         .y = floor_->contentBounds().yMin - kHalfGift,
                         .rotation = 0,
                         .time = 200ms});
    savePresents();
}

// Starts at `x`, but no nearer to the left edge than half a gift, and moves right in steps of 56
// while a gift's goal lies within 28. With one at 110, a start at 100 moves on to 156. At the
// right edge the limit of the screen wins over the spacing.
double Gifts::freeSpotFrom(double x) const {
    const auto isInTheWay = [&x](const Handle<Object>& present) {
        return present->name == "gift" && std::abs(present->originalX - x) < kGiftSpacing / 2;
    };
    x = std::max(x, kHalfGift);
    while (std::any_of(presents_->children().begin(), presents_->children().end(), isInTheWay))
        x += kGiftSpacing;
    return std::min(x, screen().W - kHalfGift);
}

void Gifts::settleAll() {
    // The list is emptied before the first settle(), because settle() saves, and savePresents()
    // records the goal of a gift only when it is no longer in `thrown_`.
    for (const auto& gift : std::exchange(thrown_, {})) settle(gift);
}

void Gifts::openGift() {
    const std::vector<Prize> pool = presentPool(assets());
    // An empty pool pays coins too, so pick() is never asked to choose from nothing.
    if (random().between(0, 100) == 0 || pool.empty()) return awardCoins();
    const Prize& prize = random().pick(pool);
    award(*prize.room, prize.unit);
}

void Gifts::awardCoins() {
    const int coins = random().between(100, 200);
    send(events::addToCoinCount, {coins});
    showAlert({"Coins!", fmt::format("You've been awarded {} coins!", coins), {"Okay!"}});
}

// The item is saved to its own room, whichever room is on screen. The event goes out only when
// that room is the current one.
void Gifts::award(const RoomInfo& room, const InventoryEntry& unit) {
    saves().changeSceneData(room.key, [&](SceneData& scene) { scene.inventory.push_back(unit); });
    showAlert({"Item!", fmt::format("You've been awarded {}!", unit.display_name), {"Okay!"}});
    if (app().currentSceneName() == room.scene) send(events::gift_item, unit);
}

}  // namespace game
