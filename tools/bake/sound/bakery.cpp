/*
 * Bakes every recipe into a sound file and keeps a stamp beside it, so that an unchanged sound is
 * not made again. The recipe's name is the key throughout: the sound and its stamp carry it in
 * their two folders. All recipes are gathered first, then orphans are removed, then each sound is
 * checked and baked if need be. The first failure ends the run, but sounds finished before it keep
 * their stamps.
 */
#include "bake/sound/bakery.hpp"

#include <fmt/format.h>
#include <sndfile.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "bake/sound/mix.hpp"

namespace sound {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Recipes by the name of the file that they make.
using Cookbook = std::map<std::string, Json>;

void addRecipes(Cookbook& cookbook, const fs::path& file) try {
    const Json recipes = Json::parse(std::ifstream(file));
    for (const auto& [name, recipe] : recipes.items()) {
        // Recipes from all files share one cookbook, so two files cannot claim the same sound.
        if (!cookbook.emplace(name, recipe).second) {
            throw std::runtime_error(name + " already has a recipe");
        }
    }
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

Cookbook readCookbook(const fs::path& folder) {
    Cookbook cookbook;
    // Looks at the folder's top level only; recipes in subfolders are not found.
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".json") addRecipes(cookbook, file);
    }
    return cookbook;
}

int formatOf(const fs::path& file) {
    // The comparison is exact, so ".WAV" is refused.
    if (file.extension() == ".wav") return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (file.extension() == ".mp3") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    throw std::runtime_error("a sound's name must end in .mp3 or .wav");
}

void writeSound(const fs::path& file, const Samples& samples) {
    SF_INFO info{.samplerate = kSampleRate, .channels = 1, .format = formatOf(file)};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> out(sf_open(file.c_str(), SFM_WRITE, &info),
                                                            sf_close);
    const auto count = static_cast<sf_count_t>(samples.size());
    // A failed open leaves `out` null, and sf_strerror then reports the last failed open. The
    // sound has one channel, so items and frames are the same count.
    if (!out || sf_write_double(out.get(), samples.data(), count) != count) {
        throw std::runtime_error(sf_strerror(out.get()));
    }
}

bool bakeIfChanged(const Folders& folders, const std::string& name, const Json& recipe) try {
    const fs::path file = folders.sounds / name;
    const fs::path stampFile = folders.stamps / name;
    // Hashes the parsed recipe, not the file's text, so a change of spacing alone bakes nothing.
    const std::string stamp =
        std::to_string(std::hash<std::string>{}(SYNTHESISER_HASH + recipe.dump()));
    std::string bakedStamp;
    // With no stamp file the string stays empty, which matches no stamp, and the sound is baked.
    std::ifstream(stampFile) >> bakedStamp;
    if (bakedStamp == stamp && fs::exists(file)) return false;

    fs::remove(stampFile);  // An interrupted bake must not pass for a finished one.
    writeSound(file, mix(parseRecipe(recipe)));
    std::ofstream(stampFile) << stamp;
    return true;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
}

void removeOrphans(const Folders& folders, const Cookbook& cookbook) {
    for (const fs::path& stampFile : fs::directory_iterator(folders.stamps)) {
        // Orphans are looked for among the stamps, so a sound that never had one is left alone.
        // The stamp goes last: if the run stops in between, the next one finishes the job.
        if (cookbook.contains(stampFile.filename())) continue;
        fs::remove(folders.sounds / stampFile.filename());
        fs::remove(stampFile);
    }
}

}  // namespace

int bakeSounds(const Folders& folders) {
    const Cookbook cookbook = readCookbook(folders.recipes);
    fs::create_directories(folders.sounds);
    fs::create_directories(folders.stamps);
    // Walks the stamps folder, which must exist by now or the iterator throws.
    removeOrphans(folders, cookbook);
    int baked = 0;
    for (const auto& [name, recipe] : cookbook) {
        if (bakeIfChanged(folders, name, recipe)) ++baked;
    }
    return baked;
}

}  // namespace sound
