// What a new player sees first: the lessons, and then the question of the pet's name.
#pragma once

#include "game/gameplay/name_entry.hpp"
#include "game/utility/module.hpp"

namespace game {

class Tutorial : public Module {
public:
    explicit Tutorial(App& app) : Module(app, "tutorialsect") {}

    void initialize();

private:
    void turnPage();
    void askForName();
    void finish();
    void destroy();

    PanelLock::Claim claim_;
    Owned<Group> group_;
    Layout layout_;
    int page_ = 1;
    NameEntry nameEntry_{app(), [this](const std::string&) { finish(); }};
};

}  // namespace game
