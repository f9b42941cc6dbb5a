// Every room, panel and game, and how to tell that it is on the screen.
#pragma once

#include <string>
#include <vector>

#include "monkey/report.hpp"
#include "monkey/view.hpp"

namespace monkey {

void noteScreens(const View& view, Tally& reached);
std::vector<std::string> missedScreens(const Tally& reached);

/// The open ones among the panels that must have the room to themselves.
std::vector<std::string_view> openPanels(const View& view);
bool isShowerRunning(const View& view);
/// In a room, with nothing open, running or sliding before it.
bool isCalm(Player& player, const View& view);

}  // namespace monkey
