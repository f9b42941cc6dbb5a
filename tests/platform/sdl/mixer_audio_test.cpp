/*
 * Runs MixerAudio on SDL's dummy driver and on a driver name that yields no device. Each test sets
 * the driver hint first, because SDL consults it when audio is initialised. The audio object reads
 * through a file source that can hold a sound back and counts the reads. Playback changes that may
 * take a while are polled for rather than checked once.
 */
#include "platform/sdl/mixer_audio.hpp"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "player/headless_device.hpp"

namespace platform {
namespace {

constexpr const char* kShower = "assets/sound/shower_running_water.mp3";

// Waits at most 5000 times 2 ms, about ten seconds. The condition is evaluated again for the
// result, so it has to stay true once met.
bool soon(auto condition) {
    for (int tries = 0; tries < 5000 && !condition(); ++tries) SDL_Delay(2);
    return condition();
}

// The game's resources, with some of them still on their way, as in a browser.
struct ArrivingFiles : platform::DiskFiles {
    using platform::DiskFiles::DiskFiles;

    std::optional<std::string> read(engine::Folder folder, std::string_view name) override {
        // Counted before the arriving check, so a read that finds nothing yet counts too.
        ++reads[std::string(name)];
        if (arriving.contains(std::string(name))) return std::nullopt;
        return platform::DiskFiles::read(folder, name);
    }
    bool isArriving(engine::Folder, std::string_view name) override {
        return arriving.contains(std::string(name));
    }

    std::set<std::string> arriving;
    std::map<std::string, int> reads;
};

class MixerAudioTest : public testing::Test {
protected:
    static void useDriver(const char* name) {
        // Override priority lets the test's choice win over a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }

    player::RecordingLog log;
    // Built from log, so log has to be declared first.
    ArrivingFiles files{player::builtResources(), "", log};
};

// Asked for before the start, the loop is played once the device is open, and so comes back too.
TEST_F(MixerAudioTest, ALoopAskedForBeforeTheStartOutlastsASuspensionAndStopsAtOnce) {
    useDriver("dummy");
    MixerAudio audio(files, log);
    audio.play(10, kShower, true);
    EXPECT_TRUE(audio.isPlaying(10));
    audio.start();

    audio.suspend();
    EXPECT_TRUE(soon([&] { return !audio.isPlaying(10); }));
    audio.resume();
    EXPECT_TRUE(soon([&] { return audio.isPlaying(10); }));
    audio.stop(10);
    // Not polled, unlike the suspension: the sound has to count as stopped as soon as stop
    // returns.
    EXPECT_FALSE(audio.isPlaying(10));
}

TEST_F(MixerAudioTest, IsSilentWithoutADeviceAndStillNamesAMissingSoundOnce) {
    useDriver("none");
    {
        MixerAudio audio(files, log);
        audio.start();
        audio.load("gone.wav");
        audio.play(1, "gone.wav", false);
        audio.play(2, kShower, true);
        EXPECT_TRUE(soon([&] { return !audio.isPlaying(2); }));
    }
    // One matcher means exactly one error, although the sound is both loaded and played, and the
    // absent device may not add another.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("gone.wav")));
}

TEST_F(MixerAudioTest, ASoundOnItsWayIsAskedForOnlyWhenPlayedAndPlaysOnceItIsThere) {
    useDriver("dummy");
    files.arriving.insert(kShower);
    MixerAudio audio(files, log);
    audio.start();
    audio.load(kShower);
    audio.play(10, kShower, true);
    EXPECT_TRUE(soon([&] { return !audio.isPlaying(10); }));
    // The single read belongs to play. Had load read as well, the count would be 2.
    EXPECT_EQ(files.reads[kShower], 1) << "loading asked for a sound still on its way";

    // The earlier failed attempt must not be remembered, or this second play would stay silent.
    files.arriving.clear();
    audio.play(10, kShower, true);
    EXPECT_TRUE(soon([&] { return audio.isPlaying(10); }));
    audio.stop(10);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace platform
