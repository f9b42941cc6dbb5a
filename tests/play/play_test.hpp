// The fixture of every test that plays the whole game. Any error in the game's log fails the test.
#pragma once

#include <gmock/gmock.h>

#include "game/data/events.hpp"
#include "player/player.hpp"

namespace player {

class PlayTest : public testing::Test, public Player {
protected:
    void TearDown() override { EXPECT_THAT(machine.log.errors, testing::IsEmpty()); }

    PetData pet() { return saves().getPetData(); }

    /// Starts with a pet that `change` has prepared.
    void startWith(const std::function<void(PetData&)>& change) {
        start([&](FileParsing& files) { files.changePetData(change); });
    }

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> takeErrors() { return std::exchange(machine.log.errors, {}); }
};

}  // namespace player
