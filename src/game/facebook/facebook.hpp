// Answers `postOnWall` with a post about the pet on the player's wall. The game does not start it.
#pragma once

#include <memory>

#include "engine/device/networks.hpp"
#include "game/utility/module.hpp"

namespace game {

class Facebook : public Module {
public:
    explicit Facebook(App& app) : Module(app, "facebook") {}

    void initialize();
    /// The first login asks to read, and is followed by one that asks to publish.
    void fbLogin(const Callback& callback);

private:
    void postOnWall();
    void showPostDialog();

    std::unique_ptr<SocialNetwork> network_;
    bool isFirstLogin_ = true;
    Task postingLock_;
};

}  // namespace game
