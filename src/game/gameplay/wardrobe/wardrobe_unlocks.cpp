/*
 * Checks the saved colours and items against their own terms inside a single change of the
 * bedroom's record, so that both are updated together.
 */
#include "game/gameplay/wardrobe/wardrobe_unlocks.hpp"

#include "game/data/pet_colors.hpp"
#include "game/data/rooms.hpp"
#include "game/data/wardrobe_catalogue.hpp"
#include "game/utility/file_parsing.hpp"

namespace game {

void unlockWardrobe(FileParsing& saves, int level) {
    saves.changeSceneData(rooms::kBedroom.key, [level](SceneData& bedroom) {
        unlockUpToLevel(bedroom.wardrobe.color, colorTerms(), level);
        unlockUpToLevel(bedroom.wardrobe.items, wardrobeTerms(), level);
    });
}

}  // namespace game
