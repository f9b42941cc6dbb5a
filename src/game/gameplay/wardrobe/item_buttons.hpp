// The buttons of the wardrobe's item lists.
#pragma once

#include <vector>

#include "engine/display/group.hpp"
#include "game/data/vocabulary.hpp"
#include "game/data/wardrobe_catalogue.hpp"

namespace game {

class Factory;

struct ItemButtons {
    Handle<Group> remove;
    /// One for each item, named by its picture's path.
    std::vector<Handle<Group>> entries;
};

/// Fills the list's cells: first the remove button, then a miniature wearing each item.
ItemButtons addItemButtons(Factory& factory, Group& list, const WardrobeList& items);

}  // namespace game
