// An empty screen, where a publisher's logo could go. The game does not enter it.
#pragma once

#include "game/utility/app.hpp"

namespace game {

class SceneSplash : public Scene {
public:
    SceneSplash(App& /*app*/, const Handle<Group>& /*view*/) {}
};

}  // namespace game
