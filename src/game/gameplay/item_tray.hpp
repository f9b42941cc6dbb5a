// What the item bar and the seed tray share: the player's unused units in stacks, one stack on
// show, arrows to step through them, and a copy of the icon for the finger. The units are saved one
// by one in the room's file. Each kind of tray says what a drop does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/gameplay/item_card.hpp"
#include "game/utility/module.hpp"

namespace game {

class ItemTray : public Module {
public:
    /// Shows the saved units of the room with the key `sceneName`, and reports their counts.
    void initialize(Group& parent, std::string_view sceneName);
    /// An item that is on the finger is dropped unused.
    void destroy();

    /// Shows, reports and saves one more unit.
    void addItem(const InventoryEntry& item, bool skipShopDispatch = false);
    /// Reports the count of every stack to the shop rows.
    void updateItemCount();

protected:
    struct Kind {
        std::string_view tag;
        /// Fractions of the screen.
        Vec2 centre;
        // In reference pixels.
        Size icon;
        Size draggedCopy;
        /// Where in the room's record the units are kept.
        std::vector<InventoryEntry> SceneData::*units;
    };

    ItemTray(App& app, const Kind& kind) : Module(app, kind.tag), kind_(kind) {}
    ~ItemTray() = default;

    /// The finger has let go of `copy`, which is removed afterwards.
    virtual void drop(const Handle<Object>& copy, const InventoryEntry& item) = 0;

    /// Shows and reports one more unit, which somebody else has saved.
    void addSavedItem(const InventoryEntry& item);
    /// Uses up one unit, if there is one. What `alsoChange` does goes into the same save.
    void takeItem(const std::string& displayName,
                  const std::function<void(SceneData&)>& alsoChange = {});
    /// Goes back to the first stack.
    void redraw();

    /// While set, no item can be picked up.
    bool disabled_ = false;

private:
    struct ItemStack {
        InventoryEntry item;
        int quantity = 0;
    };

    std::vector<ItemStack>::iterator findStack(const std::string& displayName);
    const ItemStack& stack(const InventoryEntry& item);
    void report(const ItemStack& stack);
    void addArrow(const std::string& name, const std::string& picture, double across, int step);
    void showStack(std::size_t index);
    void pickUp(const InventoryEntry& item, Vec2 point);

    const Kind kind_;
    std::string sceneName_;
    /// In the order in which their items first arrived.
    std::vector<ItemStack> stacks_;
    std::size_t shown_ = 0;

    Owned<Group> bar_;
    Handle<Image> empty_;
    Handle<Group> arrows_;
    Owned<ItemCard> card_;
    Owned<Image> copy_;
};

}  // namespace game
