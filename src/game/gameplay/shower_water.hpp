// The bathroom's shower: six streams of drops that fall over the pet, who shuts its eyes meanwhile.
#pragma once

#include "game/utility/module.hpp"

namespace game {

class ShowerWater : public Module {
public:
    explicit ShowerWater(App& app);

    /// Ignored while the water is still starting or stopping.
    void toggle();
    /// Ends a shower that is under way at once, and gives back what it took from the room.
    void destroy();

private:
    void start();
    void stop();
    void fall(const Handle<Object>& drop);
    void releaseRoom();

    /// Row by row, each with one drop for every nozzle.
    Owned<Group> drops_;
    bool isRunning_ = false;
    bool isChanging_ = false;
};

}  // namespace game
