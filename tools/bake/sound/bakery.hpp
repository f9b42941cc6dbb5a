// Bakes a folder of recipes into a folder of MP3 and WAV files.
#pragma once

#include <filesystem>

namespace sound {

struct Folders {
    std::filesystem::path recipes;
    std::filesystem::path sounds;
    std::filesystem::path stamps;  // remembers what each sound was baked from
};

/// Bakes the sounds that are missing or whose recipe or synthesiser has changed, deletes those that
/// have lost their recipe, and returns how many it baked. Throws an error that names the sound.
int bakeSounds(const Folders& folders);

}  // namespace sound
