/*
 * Connects the game's events for leaderboards, achievements and scores to the device's game
 * network, whose reports of success are only logged.
 */
#include "game/gamecenter/game_center.hpp"

#include <cmath>

namespace game {
namespace {

constexpr std::string_view kCategory = "";

}  // namespace

void GameCenter::initialize() {
    // A second run would replace the network and register the listeners again.
    if (network_) return;
    network_ = app().device.networks.startGames();
    listen(events::openGameCenter, &GameCenter::openGameCenter);
    listen(events::submitScore, &GameCenter::submitScore);
    listen(events::openAchievements, [this] { network_->showAchievements(); });
}

void GameCenter::openGameCenter() {
    network_->showLeaderboards(kCategory, [this](bool succeeded) {
        if (succeeded) log().trace("Game Center closed.");
    });
}

void GameCenter::submitScore(const NetworkScore& result) {
    // floor rounds down below zero too: 12.9 gives 12 and -0.5 gives -1, where the cast alone
    // would give 0.
    const int score = static_cast<int>(std::floor(result.score));
    network_->setHighScore(kCategory, score, [this](bool succeeded) {
        if (succeeded) log().trace("High Score successfully sent to GameCenter");
    });
}

}  // namespace game
