/*
 * Finds a room's neighbours by its place in kRooms.
 */
#include "game/data/rooms.hpp"

#include <algorithm>

#include "engine/core/lookup.hpp"

namespace game {
namespace {

const RoomInfo& roomRightOf(const RoomInfo& room, std::size_t steps) {
    const std::size_t index = engine::findBy(kRooms, room.key, &RoomInfo::key) - kRooms.begin();
    return kRooms[(index + steps) % kRooms.size()];
}

}  // namespace

const RoomInfo& RoomInfo::left() const {
    // Six steps right equal one left and keep the unsigned index from passing below zero: the
    // bedroom gives (0 + 6) % 7, the garden.
    return roomRightOf(*this, kRooms.size() - 1);
}

const RoomInfo& RoomInfo::right() const {
    return roomRightOf(*this, 1);
}

}  // namespace game
