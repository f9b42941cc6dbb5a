/*
 * Reads the system's clocks and page counts for this process, and prints readings in the form that
 * Readings::take parses.
 */
#include "bench/gauges.hpp"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>

namespace bench {
namespace {

double millisecondsOn(clockid_t clock) {
    timespec time{};
    ::clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

double nowMs() {
    return millisecondsOn(CLOCK_MONOTONIC);
}

double millisecondsFor(const std::function<void()>& work) {
    const double start = nowMs();
    work();
    return nowMs() - start;
}

double coresFor(const std::function<void()>& work) {
    const double start = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    const double passed = millisecondsFor(work);
    // 1500 ms of processor time within 3000 ms gives 0.5; several busy threads can bring it above
    // 1.
    return (millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - start) / passed;
}

double residentMiB() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    // statm counts in pages: 25600 pages of 4096 bytes are 100 MiB.
    return residentPages * ::sysconf(_SC_PAGESIZE) / (1 << 20);
}

void report(std::string_view name, double value) {
    // The length is passed along because a string_view need not end in a null.
    std::printf("%f %.*s\n", value, static_cast<int>(name.size()), name.data());
}

}  // namespace bench
