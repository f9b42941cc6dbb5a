// The mall's costume shop. A costume that is not owned is only tried on, and comes off again when
// its list is left.
#pragma once

#include "game/utility/bottom_panel.hpp"
#include "game/utility/module.hpp"

namespace game {

class Boutique : public Module {
public:
    explicit Boutique(App& app) : Module(app, "boutqieu") {}

    /// Unlocks costumes by level for the whole run, wherever the pet is.
    static void addMainListeners(App& app);

    /// Builds a new panel and slides it up; it goes again when it has been closed. Does nothing
    /// while this or another panel has the room.
    void open();

private:
    void initialize();
    void hide();
    void destroy();
    void showCostumes(const ButtonPress& press);
    void dressPet(const ButtonPress& press);
    void goBack();
    void close();

    Owned<BottomPanel> panel_;
};

}  // namespace game
