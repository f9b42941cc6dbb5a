// The format of each saved file: its fields, and the values that they may hold.
#pragma once

#include <vector>

#include "game/data/records.hpp"
#include "game/data/rooms.hpp"
#include "game/utility/saves/field.hpp"

namespace game::saves {

void petFields(Field field, PetData& pet);
void sceneFields(Field field, SceneData& scene, const RoomInfo& room);
void ticksFields(Field field, TicksData& ticks);
void optionFields(Field field, OptionsData& options);
void idFields(Field field, std::vector<int>& ids);

/// These read the keys that the table already has.
void ownershipFields(Field field, OwnershipTable& table);
void highScoreFields(Field field, HighScoreTable& scores);

}  // namespace game::saves
