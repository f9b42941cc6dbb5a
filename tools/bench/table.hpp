// The game's targets, and how the readings stand to them.
#pragma once

#include "bench/child.hpp"

namespace bench {

/// Prints it in Markdown. True when every target is met.
bool printTable(const Readings& floor, const Readings& peer, const Readings& game);
/// Only the rows beside Pingus.
bool printPeerTable(const Readings& peer, const Readings& game);

}  // namespace bench
