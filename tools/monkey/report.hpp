// What a run has seen and checked, and the way in which a check fails.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/data/records.hpp"

namespace monkey {

/// The game has broken one of its promises.
struct Finding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Tally {
public:
    void add(std::string_view name, int count = 1);
    int operator[](std::string_view name) const;

    friend std::ostream& operator<<(std::ostream& out, const Tally& tally);

private:
    game::NameMap<int> counts_;
};

struct Report {
    /// Counts the check, and throws a `Finding` when it does not hold.
    void check(std::string_view promise, bool holds, std::string_view detail = {});

    Tally actions;
    /// How many actions ended on each screen.
    Tally screens;
    Tally checks;
};

}  // namespace monkey
