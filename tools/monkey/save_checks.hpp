// Watches the saved files from outside, as the next start of the game would find them.
#pragma once

#include <string>
#include <string_view>

#include "monkey/report.hpp"
#include "player/player.hpp"

namespace monkey {

class SaveChecks {
public:
    SaveChecks(player::Player& player, Report& report) : player_(player), report_(report) {}

    /// Reads only the files whose bytes have changed since the last call.
    void run();

    const game::PetData& pet() const { return pet_; }
    const game::SceneData& room(std::string_view key) const { return rooms_.find(key)->second; }

private:
    /// False when the file is as it was.
    bool reload(const std::string& name, const player::Player::Preparation& read);
    void checkOutfitIsPaid();
    void checkDecorIsPaid();

    player::Player& player_;
    Report& report_;
    game::NameMap<std::string> bytes_;
    game::PetData pet_;
    game::NameMap<game::SceneData> rooms_;
    game::WallDecoData decos_;
};

}  // namespace monkey
