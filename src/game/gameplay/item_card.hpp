// How a tray shows one stack: the item's icon on a card, with its name and quantity below.
#pragma once

#include "game/data/records.hpp"
#include "game/utility/factory.hpp"

namespace game {

class ItemCard : public Group {
public:
    /// `iconSize` is in reference pixels.
    ItemCard(Factory& factory, const InventoryEntry& item, int quantity, Size iconSize);

    Image& icon() const { return *icon_; }

private:
    Handle<Image> icon_;
};

}  // namespace game
