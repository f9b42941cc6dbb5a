/*
 * Checks the sound baker at three levels: the samples mixed from one recipe, the files that are
 * baked again or deleted as recipes change, and the game's finished sounds. The last are decoded
 * through SDL_mixer into plain samples and measured for loudness, peaks and clean edges, so those
 * tests need the baked resources in place.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>

#include "bake/sound/bakery.hpp"
#include "bake/sound/mix.hpp"

namespace sound {
namespace {

namespace fs = std::filesystem;

TEST(Synthesiser, PlaysANoteAtItsPitchAndTime) {
    // The dash is a rest of one step, so the note starts at 0.5 s and, being 1 s long, ends at 1.5
    // s.
    const Samples samples = mix(parseRecipe(R"({"voices": [
        {"notes": "- C#5", "step": 0.5, "length": 1}]})"_json));
    int cycles = 0;
    // Each rise through zero counts as one cycle. C#5 is about 554.4 Hz and sounds for one second,
    // hence 554 of them.
    for (std::size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 554, 1);
    EXPECT_EQ(samples.size(), sampleCount(1.5));
}

// A random folder name keeps runs apart. Only the recipes folder is made beforehand.
class Bakery : public testing::Test {
protected:
    Bakery() { fs::create_directories(folders_.recipes); }
    ~Bakery() override { fs::remove_all(root_); }

    int bake(const std::string& recipes) {
        // The temporary stream closes at the end of this statement, so the recipes are complete on
        // disk before they are read. Each call overwrites the same file, and a sound left out is
        // no longer named.
        std::ofstream(folders_.recipes / "test.json") << recipes;
        return bakeSounds(folders_);
    }

    fs::path root_ =
        fs::temp_directory_path() / ("sounds" + std::to_string(std::random_device{}()));
    Folders folders_{root_ / "recipes", root_ / "sounds", root_ / "stamps"};
};

TEST_F(Bakery, BakesOnlyWhatChangedOrWentMissing) {
    EXPECT_EQ(bake(R"({"a.wav": {"voices": [{}]}, "b.mp3": {"voices": [{}]}})"), 2);
    // Other order and spacing do not make a recipe a new one.
    EXPECT_EQ(bake(R"({"b.mp3": {"voices": [{}]},   "a.wav": {"voices": [{}]}})"), 0);
    EXPECT_EQ(bake(R"({"a.wav": {"voices": [{"notes": "C5"}]}, "b.mp3": {"voices": [{}]}})"), 1);

    fs::remove(folders_.sounds / "b.mp3");
    // The sound is baked again because its file is gone, though its recipe is the same.
    EXPECT_EQ(bake(R"({"b.mp3": {"voices": [{}]}})"), 1);
    EXPECT_FALSE(fs::exists(folders_.sounds / "a.wav"));
}

TEST_F(Bakery, NamesTheSoundAndItsMistake) {
    const std::pair<std::string, std::string> mistakes[]{
        {R"({"voices": [{"lenght": 1}]})", "unknown field lenght"},
        {R"({"voices": [{"wave": "kazoo"}]})", "unknown wave kazoo"},
        {R"({"voices": [{"notes": "C5 H5"}]})", "unknown note H5"},
        {R"({"voices": [{"attack": 0}]})", "length, attack"},
        {R"({"voices": [{}], "loop": 2})", "the voices must outlast"},
        {R"({"voices": []})", "the recipe is silent"}};
    // The message must begin with the sound's name, since one recipe file can hold many sounds.
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { bake(R"({"a.wav": )" + mistake.first + "}"); },
                    testing::ThrowsMessage<std::exception>(
                        testing::StartsWith("a.wav: " + mistake.second)));
    }
}

// The game's own sounds, decoded as the game decodes them.
class BakedSounds : public testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The last 0 forbids SDL to change the format, so the device is mono float at the baker's
        // own rate. Mix_LoadWAV converts to the device's format, and decode() relies on that when
        // it reads floats.
        ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0);
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static Samples decode(const fs::path& file) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()),
                                                                         Mix_FreeChunk);
        if (!chunk) throw std::runtime_error(Mix_GetError());
        const std::span data(reinterpret_cast<float*>(chunk->abuf), chunk->alen / sizeof(float));
        // The samples are copied out before the chunk is freed on return. The chunk counts its
        // length in bytes, hence the division above.
        return {data.begin(), data.end()};
    }

    fs::path folder_ = QUILLOP_RESOURCES "/assets/sound";
    fs::path shower_ = folder_ / "shower.mp3";
};

TEST_F(BakedSounds, AreEvenInLoudnessAndNeitherClipNorClick) {
    for (const fs::path& file : fs::directory_iterator(folder_)) {
        SCOPED_TRACE(file);
        const Samples samples = decode(file);
        EXPECT_NEAR(loudness(samples), -22, 5);
        // The louder of the highest and the lowest sample is the peak, where full scale would be
        // 1.
        EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.6);
        // The shower is a loop that is cut in mid-hiss, so its ends are not near zero; the next
        // test looks at them.
        if (file == shower_) continue;
        EXPECT_NEAR(samples.front(), 0, 0.01);
        EXPECT_NEAR(samples.back(), 0, 0.01);
    }
}

TEST_F(BakedSounds, TheShowerLoopsWithoutAGap) {
    const Samples samples = decode(shower_);
    const auto edge = static_cast<std::ptrdiff_t>(sampleCount(0.005));
    // Loudness averages over 100 ms, so 5 ms of an unbroken hiss measure 13 dB less.
    const double expected = loudness(samples) - 13;
    // 10 * log10(5 / 100) is about -13 dB. Silence over half of the 5 ms would take away another 3
    // dB, so a longer gap at either end fails.
    EXPECT_NEAR(loudness({samples.begin(), samples.begin() + edge}), expected, 3);
    EXPECT_NEAR(loudness({samples.end() - edge, samples.end()}), expected, 3);
}

}  // namespace
}  // namespace sound
