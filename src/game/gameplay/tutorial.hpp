// What a new player sees first: the lessons, and then the question of the pet's name.
#pragma once

#include <optional>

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

    /// While it lives, the room under the lessons, which cover the whole screen, is not drawn: its
    /// pictures are only read ahead, for when the lessons end, and the first screen of a new player
    /// waits for the lessons' pictures alone.
    class RoomUnder {
    public:
        explicit RoomUnder(Group& room);
        ~RoomUnder();
        RoomUnder(const RoomUnder&) = delete;
        RoomUnder& operator=(const RoomUnder&) = delete;

    private:
        Group& room_;
    };

    PanelLock::Claim claim_;
    std::optional<RoomUnder> roomUnder_;
    Owned<Group> group_;
    Layout layout_;
    int page_ = 1;
    NameEntry nameEntry_{app(), [this](const std::string&) { finish(); }};
};

}  // namespace game
