// What a new level opens in the wardrobe.
#pragma once

namespace game {

class FileParsing;

/// Unlocks every colour and item that a pet of `level` has reached, in one save.
void unlockWardrobe(FileParsing& saves, int level);

}  // namespace game
