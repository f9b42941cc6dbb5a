// The wallpaper, floor and furniture of one indoor room, kept in the room's saved record. What the
// player does not own is only shown, and the last change can be undone.
#pragma once

#include <optional>

#include "game/data/rooms.hpp"
#include "game/utility/module.hpp"

namespace game {

class RoomDecor : public Module {
public:
    /// Shows what the room's record holds.
    RoomDecor(App& app, Group& parent, const RoomInfo& room);

    /// Answers the decoration menu from now on.
    void enter();
    /// Makes the last change final.
    void forgetUndo() { replacedDeco_.reset(); }

private:
    struct Piece {
        DecoRecord record;
        Handle<Image> image;
        /// Only tried on, and so never saved.
        bool locked = false;
    };

    struct Change {
        std::string slot;
        /// By slot: what stood in `slot`, and what had to make way for the new piece.
        NameMap<DecoRecord> replaced;
    };

    void setSceneItem(const SceneItem& request);
    void place(const SceneItem::Target& item, const SlotPlacement& placement);
    void undo();
    void keepBought(const InSlot& bought);
    void askToRemoveAll();
    void removeCategory(std::string_view category);

    DecoRecord recordFor(std::string_view slot, const std::string& file,
                         const SlotPlacement& placement) const;
    Handle<Group> layerFor(std::string_view slot, std::string_view group) const;
    void show(const std::string& slot, const DecoRecord& record, bool locked = false);
    void takeOff(std::string_view slot);
    void save(const std::vector<std::string_view>& slots);

    const RoomInfo& room_;
    Handle<Group> wallGroup_;
    Handle<Group> floorGroup_;
    Handle<Group> backDecoGroup_;
    Handle<Group> midDecoGroup_;
    Handle<Group> frontDecoGroup_;
    NameMap<Piece> shown_;
    std::optional<Change> replacedDeco_;
};

}  // namespace game
