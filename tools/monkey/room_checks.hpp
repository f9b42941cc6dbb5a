// What must hold whenever the player is back in a room with the panels closed.
#pragma once

#include "monkey/report.hpp"
#include "monkey/save_checks.hpp"
#include "monkey/view.hpp"

namespace monkey {

class RoomChecks {
public:
    RoomChecks(Player& player, SaveChecks& saves, Report& report)
        : player_(player), saves_(saves), report_(report) {}

    /// Finds the way back to a calm room, inspects it, and leaves it by one of its arrows.
    void run(bool leavesRight);

private:
    void settle();
    void checkPlaces(const View& view);
    void checkLooks(const View& view);
    void checkGrowth(const View& view);
    void checkCounts(const std::string& what, const Census& now, const Census& leeway);
    void checkPetTakesTaps();
    void checkArrow(bool isRight);

    Player& player_;
    SaveChecks& saves_;
    Report& report_;
    /// As they were at each room's first inspection.
    NameMap<Census> firstCounts_;
};

}  // namespace monkey
