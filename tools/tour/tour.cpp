/*
 * Checks the outgoing player's log before replacing it, because the log goes with that player.
 */
#include "tour/tour.hpp"

namespace tour {

Player& Tour::newPlayer() {
    checkLog();
    player_ = std::make_unique<Player>(options_);
    return *player_;
}

void Tour::checkLog() const {
    if (player_ && !player_->machine.log.errors.empty()) {
        throw Blunder(player_->machine.log.errors.front());
    }
}

}  // namespace tour
