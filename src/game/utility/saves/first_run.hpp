// What a new game starts with, where a record's own defaults do not say it all.
#pragma once

#include "game/data/records.hpp"
#include "game/data/rooms.hpp"

namespace game::saves {

/// The wallpaper and the floor of a decorated room.
NameMap<DecoRecord> firstDecos(const RoomInfo& room);
SceneData firstSceneData(const RoomInfo& room);
WallDecoData firstDecoData();
OwnershipTable firstAccessoryData();
HighScoreTable firstHighScores();

}  // namespace game::saves
