/*
 * Counts names and turns a check that fails into an exception.
 */
#include "monkey/report.hpp"

#include <fmt/core.h>

#include <ostream>

namespace monkey {

void Tally::add(std::string_view name, int count) {
    // Searching first means that a string is built only for a new name, whose count starts at 0.
    const auto known = counts_.find(name);
    (known == counts_.end() ? counts_[std::string(name)] : known->second) += count;
}

int Tally::operator[](std::string_view name) const {
    const auto known = counts_.find(name);
    return known == counts_.end() ? 0 : known->second;
}

std::ostream& operator<<(std::ostream& out, const Tally& tally) {
    for (const auto& [name, count] : tally.counts_) out << fmt::format("{:>10}  {}\n", count, name);
    return out;
}

void Report::check(std::string_view promise, bool holds, std::string_view detail) {
    // Counted before the test, so a broken promise is in the tally too.
    checks.add(promise);
    if (holds) return;
    throw Finding(fmt::format("Not true: {}{}{}", promise, detail.empty() ? "" : ": ", detail));
}

}  // namespace monkey
