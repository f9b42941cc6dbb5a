/*
 * Keeps three things in step: the stacks in memory, the card that shows one of them, and the
 * room's saved list of single units. initialize must come first, as it sets the room's key, builds
 * the bar and counts the saved units into stacks. A touch on the card's icon makes a copy that
 * follows the finger, and letting go calls the derived class's drop, which may call takeItem.
 * Whatever changes a stack then redraws the card and, unless told otherwise, reports the new
 * count.
 */
#include "game/gameplay/item_tray.hpp"

#include <algorithm>

#include "game/utility/shop_row.hpp"
#include "game/utility/widgets/draggable.hpp"

namespace game {
namespace {

constexpr char kEmptyPicture[] = "assets/images/buttons_other/empty.png";
constexpr char kLeftPicture[] = "assets/images/buttons_other/Arrow Left-61.png";
constexpr char kRightPicture[] = "assets/images/buttons_other/Arrow Right-62.png";

/// How far a stack stands left of and above the tray's centre, as a fraction of the screen.
constexpr double kStackShift = -0.04;

// Removes the newest unit so that the order of first arrivals survives in the file. From A, B, A
// this leaves A, B; erasing the first A would leave B, A and swap the stacks at the next
// initialize. A reverse iterator's base() lies one past its element, hence the std::prev.
void eraseLast(std::vector<InventoryEntry>& units, const std::string& displayName) {
    const auto last = std::find_if(units.rbegin(), units.rend(), [&](const InventoryEntry& each) {
        return each.display_name == displayName;
    });
    if (last != units.rend()) units.erase(std::prev(last.base()));
}

}  // namespace

void ItemTray::initialize(Group& parent, std::string_view sceneName) {
    sceneName_ = sceneName;
    disabled_ = false;
    bar_ = parent.add();
    bar_->name = kind_.tag;
    bar_->moveTo(screen().at(kind_.centre.x, kind_.centre.y));
    empty_ = factory().newImage(*bar_, kEmptyPicture, {128, 128});
    arrows_ = bar_->add();
    addArrow("arrow_left", kLeftPicture, -0.175, -1);
    addArrow("arrow_right", kRightPicture, 0.075, 1);

    stacks_.clear();
    const SceneData room = saves().getSceneData(sceneName_);
    // Saved units A, B, A become a stack of two A and a stack of one B.
    for (const InventoryEntry& unit : room.*kind_.units) stack(unit);
    redraw();
    updateItemCount();
}

void ItemTray::destroy() {
    endWork();
    // The copy hangs from the stage's root and not from the bar, so removing the bar would leave
    // it on the screen.
    copy_.remove();
    bar_.remove();
}

void ItemTray::addItem(const InventoryEntry& item, bool skipShopDispatch) {
    // The reference points into `stacks_`. It stays valid up to the report because redraw does not
    // add or erase stacks.
    const ItemStack& grown = stack(item);
    redraw();
    if (!skipShopDispatch) report(grown);
    saves().changeSceneData(sceneName_,
                            [&](SceneData& room) { (room.*kind_.units).push_back(item); });
}

void ItemTray::updateItemCount() {
    for (const ItemStack& each : stacks_) report(each);
}

void ItemTray::addSavedItem(const InventoryEntry& item) {
    report(stack(item));
    redraw();
}

void ItemTray::takeItem(const std::string& displayName,
                        const std::function<void(SceneData&)>& alsoChange) {
    const auto found = findStack(displayName);
    // With no such stack nothing is saved, and `alsoChange` does not run either.
    if (found == stacks_.end()) return;
    // A copy, because the stack may be erased on the next line and its count of 0 must still be
    // reported.
    const ItemStack left{found->item, --found->quantity};
    if (left.quantity == 0) stacks_.erase(found);
    report(left);
    saves().changeSceneData(sceneName_, [&](SceneData& room) {
        eraseLast(room.*kind_.units, displayName);
        if (alsoChange) alsoChange(room);
    });
    redraw();
}

void ItemTray::redraw() {
    empty_->isVisible = stacks_.empty();
    arrows_->isVisible = stacks_.size() > 1;
    card_.remove();
    if (!stacks_.empty()) showStack(0);
}

auto ItemTray::findStack(const std::string& displayName) -> std::vector<ItemStack>::iterator {
    return std::find_if(stacks_.begin(), stacks_.end(), [&](const ItemStack& each) {
        return each.item.display_name == displayName;
    });
}

const ItemTray::ItemStack& ItemTray::stack(const InventoryEntry& item) {
    const auto found = findStack(item.display_name);
    ItemStack& grown = found == stacks_.end() ? stacks_.emplace_back(ItemStack{item}) : *found;
    // A new stack starts at 0, so this makes it 1. The returned reference holds only until
    // `stacks_` next changes.
    ++grown.quantity;
    return grown;
}

void ItemTray::report(const ItemStack& stack) {
    send(Event<Number>{countEventName(stack.item.display_name)}, {stack.quantity});
}

void ItemTray::addArrow(const std::string& name, const std::string& picture, double across,
                        int step) {
    const auto arrow =
        factory().newImage(*arrows_, picture, {121, 121}, screen().at(across, kStackShift));
    arrow->name = name;
    arrow->onTap([this, step] {
        send(sounds::button_sound);
        // Adding the size first keeps a step to the left from falling below zero: from stack 0 of
        // three, (0 + 3 - 1) % 3 gives 2. The arrows are shown only with two or more stacks, which
        // keeps the divisor from being zero.
        showStack((shown_ + stacks_.size() + step) % stacks_.size());
        return true;
    });
}

void ItemTray::showStack(std::size_t index) {
    shown_ = index;
    const InventoryEntry& item = stacks_[index].item;
    card_ = bar_->add<ItemCard>(factory(), item, stacks_[index].quantity, kind_.icon);
    card_->moveBy(screen().at(kStackShift, kStackShift));
    // The item is captured by value, since the stack it comes from can move or be erased while the
    // listener lives.
    card_->icon().onTouch([this, item](const Touch& touch) {
        if (touch.phase != TouchPhase::began || disabled_) return false;
        pickUp(item, touch.position);
        return true;
    });
    // The new card was added to the bar after the arrows and would cover them.
    arrows_->toFront();
}

void ItemTray::pickUp(const InventoryEntry& item, Vec2 point) {
    copy_ = factory().newImage(stage().root(), item.itemFilename, kind_.draggedCopy);
    copy_->name = "dragged_item";
    // Picking up does not change the count. Only a takeItem in drop does, so a drop that misses
    // costs nothing.
    carry(stage(), copy_, point, {.onDrop = [this, item](const Touch&) { drop(copy_, item); }});
}

}  // namespace game
