// What a process can measure of itself, and how it hands the numbers to the one that started it.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace bench {

/// On a clock that all processes share.
double nowMs();
double millisecondsFor(const std::function<void()>& work);
/// The processor time of all threads over the time that passes, while `work` runs.
double coresFor(const std::function<void()>& work);
double residentMiB();

/// A name may be reported many times; the median counts.
void report(std::string_view name, double value);

/// How long a program is watched for its use of the processor.
inline constexpr std::chrono::milliseconds kWatchTime{3000};

}  // namespace bench
