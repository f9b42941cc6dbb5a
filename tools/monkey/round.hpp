// One player on one device with one folder of saves. Everything about it follows from its seed.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "monkey/hands.hpp"
#include "monkey/room_checks.hpp"

namespace monkey {

class Round {
public:
    /// `trace`, if there is one, is told every action.
    Round(std::uint64_t seed, Report& report, std::ostream* trace);

    /// Does one action and the checks that are due after it.
    void step();

private:
    void watchPet();
    /// Takes the checks that hold after every action, and tells whether an inspection is due.
    bool lookAround();
    void checkAlways(const View& view);
    bool isInspectionDue(const View& view);

    Report& report_;
    std::ostream* trace_;
    engine::SeededRandom dice_;
    /// What the running game last told its HUD. The files cannot show it: saving clamps.
    PetData told_;
    Player player_;
    Hands hands_{player_, dice_, [this] { watchPet(); }};
    SaveChecks saveChecks_{player_, report_};
    RoomChecks roomChecks_{player_, saveChecks_, report_};
    bool wasAway_ = true;
};

}  // namespace monkey
