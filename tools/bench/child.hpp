// Runs a measurement in a process of its own, so that none inherits another's memory or caches.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bench {

/// What the runs of one program have reported.
class Readings {
public:
    /// Runs it once more, and throws when it fails. "first picture" counts from this moment.
    void take(const std::vector<std::string>& command);

    double median(const std::string& name) const;
    /// The median of every name that begins with the prefix, by the rest of the name.
    std::map<std::string, double> medians(const std::string& prefix) const;

private:
    std::map<std::string, std::vector<double>> values_;
};

}  // namespace bench
