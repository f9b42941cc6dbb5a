// Plays the game and takes a picture of every screen, through the real renderer.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "player/player.hpp"

namespace desktop {
class Renderer;
}

namespace tour {

using namespace player;
namespace events = game::events;

class Tour {
public:
    Tour(desktop::Renderer& renderer, std::filesystem::path folder, DeviceOptions options)
        : renderer_(renderer), folder_(std::move(folder)), options_(std::move(options)) {}

    /// Someone new, whose game has not been started. The player before is gone.
    Player& newPlayer();
    /// Writes what the player sees now as NAME.png.
    void shoot(const std::string& name);
    /// Writes several frames side by side as NAME.png, each cut to `crop` in content units.
    void shootSheet(const std::string& name, const std::vector<Frame>& frames, Box crop,
                    int columns);
    /// Throws when the last player's game has logged an error.
    void checkLog() const;

private:
    void write(const std::string& name, const Frame& frame, double zoom);

    desktop::Renderer& renderer_;
    std::filesystem::path folder_;
    DeviceOptions options_;
    std::unique_ptr<Player> player_;
};

}  // namespace tour
