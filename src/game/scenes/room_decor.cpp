/*
 * Keeps a room's pieces in `shown_`, by slot, and mirrors the owned ones into the save. Requests
 * from the menu arrive in `setSceneItem`, which removes, undoes or places. A piece with a price
 * group is a locked preview: it is on the screen but not in the save until `keepBought` unlocks
 * it. `replacedDeco_` remembers what the last placing pushed out, so that `undo` can bring it
 * back.
 */
#include "game/scenes/room_decor.hpp"

namespace game {
namespace {

constexpr Size kWallSize{768, 700};
constexpr Size kFloorSize{768, 350};
constexpr SlotPlacement kWallPlacement{0.5, 0.4125};
constexpr SlotPlacement kFloorPlacement{0.5, 0.87};

bool isBackground(std::string_view slot) {
    return slot == kWallSlot || slot == kFloorSlot;
}

/// The slot itself, and those whose pieces hang in the same place.
std::vector<std::string_view> slotsTakenBy(std::string_view slot) {
    // A shelf pushes out both the centerpiece and the clock, while each of these pushes out only
    // the shelf, so the two can hang side by side.
    if (slot == "shelf") return {slot, "centerpiece", "clock"};
    if (slot == "centerpiece" || slot == "clock") return {slot, "shelf"};
    return {slot};
}

std::optional<SlotPlacement> placementOf(std::string_view slot) {
    if (isBackground(slot)) return slot == kWallSlot ? kWallPlacement : kFloorPlacement;
    const DecoSlot* known = findDecoSlot(slot);
    return known ? std::optional(known->slotPlacement) : std::nullopt;
}

}  // namespace

RoomDecor::RoomDecor(App& app, Group& parent, const RoomInfo& room)
    : Module(app, room.tag),
      room_(room),
      wallGroup_(parent.add()),
      floorGroup_(parent.add()),
      backDecoGroup_(parent.add()),
      midDecoGroup_(parent.add()),
      frontDecoGroup_(parent.add()) {
    const SceneData scene = saves().getSceneData(room_.key);
    for (const auto& [slot, saved] : scene.decos) {
        // `show` uses the layer without a check, so a record whose group has no layer must be left
        // out here.
        if (!layerFor(slot, saved.group)) continue;
        // The saved place is in the units of a window that may have had another shape.
        const auto placement = placementOf(slot);
        show(slot, placement ? recordFor(slot, saved.file, *placement) : saved);
    }
}

void RoomDecor::enter() {
    listen(events::set_scene_item, &RoomDecor::setSceneItem);
    listen(events::bought_deco, &RoomDecor::keepBought);
    // The menu has listened for longer, so it has already taken its preview back.
    listen(events::back_walldeco_hit, &RoomDecor::forgetUndo);
}

void RoomDecor::setSceneItem(const SceneItem& request) {
    const SceneItem::Target& target = request.target;
    if (target.name == "button_remove_all") return askToRemoveAll();
    if (target.name == "button_remove") return removeCategory(target.cat);
    if (target.name == "button_undo") return undo();
    // A placement sent with the request wins over the slot's own. With neither, as for an unknown
    // slot, nothing happens.
    if (const auto placement = request.data ? request.data : placementOf(target.slot)) {
        place(target, *placement);
    }
}

void RoomDecor::place(const SceneItem::Target& item, const SlotPlacement& placement) {
    // Going back first keeps undo tied to the piece from before the trying began: with A in place,
    // trying B and then C restores A before C replaces it, so a later undo gives A and not B.
    undo();
    const auto present = shown_.find(item.slot);
    // Compared after the undo, so asking for the piece that was there to begin with simply ends
    // the trying.
    if (present != shown_.end() && present->second.record.file == item.filename) return;

    Change change{.slot = item.slot};
    for (const std::string_view slot : slotsTakenBy(item.slot)) {
        const auto old = shown_.find(slot);
        // Locked pieces are not remembered, or an undo could put back something that was never
        // bought. The record is copied before `takeOff` erases it.
        if (old != shown_.end() && !old->second.locked)
            change.replaced[old->first] = old->second.record;
        takeOff(slot);
    }
    // When nothing was pushed out there is no change to keep, and `undo` falls back on taking off
    // the locked pieces.
    if (!change.replaced.empty()) replacedDeco_ = std::move(change);

    show(item.slot, recordFor(item.slot, item.filename, placement), item.priceGroup);
    // A preview leaves the save alone, so the owned piece it covers is still the one stored.
    if (!item.priceGroup) save(slotsTakenBy(item.slot));
}

void RoomDecor::undo() {
    // The exchange empties the memory as it reads it, so one change is undone only once. After a
    // shelf replaced a clock and a centerpiece, this takes the shelf off, hangs both again and
    // saves all three slots.
    if (const auto change = std::exchange(replacedDeco_, {})) {
        takeOff(change->slot);
        for (const auto& [slot, record] : change->replaced) show(slot, record);
        return save(slotsTakenBy(change->slot));
    }
    for (const DecoSlot& slot : kDecoSlots) {
        const auto piece = shown_.find(slot.name);
        if (piece != shown_.end() && piece->second.locked) takeOff(slot.name);
    }
}

void RoomDecor::keepBought(const InSlot& bought) {
    const auto piece = shown_.find(bought.slot);
    if (piece == shown_.end()) return;
    piece->second.locked = false;
    // Covers the neighbouring slots too: buying a shelf erases the clock and centerpiece that it
    // pushed out from the save.
    save(slotsTakenBy(bought.slot));
}

void RoomDecor::askToRemoveAll() {
    showAlert({.title = "Remove all items?",
               .message = "You can put your items on again later.",
               .buttons = {"No Thanks", "Okay"},
               .accept = 1,
               .onAccept = [this] {
                   removeCategory("floor");
                   removeCategory("wall");
               }});
}

void RoomDecor::removeCategory(std::string_view category) {
    std::vector<std::string_view> emptied;
    for (const DecoSlot& slot : kDecoSlots) {
        if (slot.category != category) continue;
        takeOff(slot.name);
        emptied.push_back(slot.name);
    }
    // Saved in one go after the loop; the slots are now empty, so their entries are erased.
    save(emptied);
}

DecoRecord RoomDecor::recordFor(std::string_view slot, const std::string& file,
                                const SlotPlacement& placement) const {
    const DecoSlot* known = findDecoSlot(slot);
    // Turns fractions of the screen into a position on this screen, with the shift that belongs to
    // the picture's file added to the height.
    const Vec2 position = screen().at(placement.xPos, placement.yPos + decorationShift(file));
    return {.file = file,
            .group = std::string(isBackground(slot) ? ""
                                 : known            ? known->group
                                                    : kBackDecoGroup),
            .xPos = position.x,
            .yPos = position.y,
            .xScale = screen().sx * placement.xScaleMod,
            .yScale = screen().sy * placement.yScaleMod};
}

Handle<Group> RoomDecor::layerFor(std::string_view slot, std::string_view group) const {
    // Wall and floor are told by their slot before the group is looked at, because `recordFor`
    // leaves their group empty.
    if (slot == kWallSlot) return wallGroup_;
    if (slot == kFloorSlot) return floorGroup_;
    if (group == kBackDecoGroup) return backDecoGroup_;
    if (group == kMidDecoGroup) return midDecoGroup_;
    if (group == kFrontDecoGroup) return frontDecoGroup_;
    return {};
}

void RoomDecor::show(const std::string& slot, const DecoRecord& record, bool locked) {
    // The old image has to go first; overwriting its entry would lose the handle and leave the
    // picture on the screen.
    takeOff(slot);
    std::optional<Size> size;
    // Only wall and floor get a set size. For other pieces it stays empty.
    if (isBackground(slot)) size = slot == kWallSlot ? kWallSize : kFloorSize;
    const auto image = stage().newImage(*layerFor(slot, record.group), record.file, size);
    image->name = slot;
    image->moveTo({record.xPos, record.yPos});
    image->setScale({record.xScale, record.yScale});
    shown_[slot] = {record, image, locked};
}

void RoomDecor::takeOff(std::string_view slot) {
    const auto piece = shown_.find(slot);
    if (piece == shown_.end()) return;
    piece->second.image.remove();
    shown_.erase(piece);
}

void RoomDecor::save(const std::vector<std::string_view>& slots) {
    saves().changeSceneData(room_.key, [&](SceneData& scene) {
        for (const std::string_view slot : slots) {
            const auto piece = shown_.find(slot);
            // A slot that shows nothing loses its entry, and a locked piece leaves the entry as it
            // was, so the save never names a piece that is only being tried.
            if (piece == shown_.end()) {
                scene.decos.erase(std::string(slot));
            } else if (!piece->second.locked) {
                scene.decos[piece->first] = piece->second.record;
            }
        }
    });
}

}  // namespace game
