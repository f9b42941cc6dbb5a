// Plays the game from screen to screen. Each kind of tour says what it does with what it sees.
#pragma once

#include <memory>
#include <string>

#include "player/player.hpp"

namespace tour {

using namespace player;
namespace events = game::events;

class Tour {
public:
    explicit Tour(DeviceOptions options) : options_(std::move(options)) {}
    virtual ~Tour() = default;

    /// Someone new, whose game has not been started. The player before is gone.
    Player& newPlayer();
    /// What the player sees now is worth a picture.
    virtual void shoot(const std::string& name) = 0;
    /// These frames are worth seeing side by side, each cut to `crop` in content units.
    virtual void shootSheet(const std::string& name, const std::vector<Frame>& frames, Box crop,
                            int columns) = 0;
    /// Throws when the last player's game has logged an error.
    void checkLog() const;

protected:
    Frame view() const { return player_->stage().frame(); }

    const DeviceOptions options_;

private:
    std::unique_ptr<Player> player_;
};

}  // namespace tour
