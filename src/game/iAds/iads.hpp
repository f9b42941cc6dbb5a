// Adverts from iAd alone. The game does not start it: the waterfall answers the same requests.
#pragma once

#include <memory>

#include "engine/device/networks.hpp"
#include "game/utility/module.hpp"

namespace game {

class Iads : public Module {
public:
    explicit Iads(App& app) : Module(app, "iads") {}

    void initialize();

private:
    std::unique_ptr<AdNetwork> network_;
};

}  // namespace game
