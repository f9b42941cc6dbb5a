// What a patient player does to get from anywhere back to a calm room.
#pragma once

#include "monkey/report.hpp"
#include "player/player.hpp"

namespace monkey {

/// Uses nothing but touches and keys. It is a finding when there is no way.
void findWayBack(player::Player& player, Report& report);

}  // namespace monkey
