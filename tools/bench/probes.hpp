// The measurements. Each runs in a process of its own and reports its numbers by name.
#pragma once

#include <filesystem>
#include <string_view>

namespace bench {

// These start the game as its program does, on the saves in the folder.
void probeLaunch(const std::filesystem::path& saves);
void probeIdle(const std::filesystem::path& saves);
void probeMinimised(const std::filesystem::path& saves);
void probeMemory(const std::filesystem::path& saves);
void probeFrames(const std::filesystem::path& saves);

// These have scripted players, who bring their own saves.
void probeMinigames(const std::filesystem::path&);
void probeOpenings(const std::filesystem::path&);
void probeItemBar(const std::filesystem::path&);

struct Probe {
    std::string_view name;
    void (*measure)(const std::filesystem::path& saves);
    int runs = 0;
};

inline constexpr Probe kProbes[] = {
    {"launch", probeLaunch, 11},      {"idle", probeIdle, 1},
    {"minimised", probeMinimised, 3}, {"memory", probeMemory, 1},
    {"minigames", probeMinigames, 5}, {"openings", probeOpenings, 3},
    {"item-bar", probeItemBar, 5},    {"frames", probeFrames, 5},
};

}  // namespace bench
