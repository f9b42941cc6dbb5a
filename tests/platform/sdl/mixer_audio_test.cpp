#include "platform/sdl/mixer_audio.hpp"

#include <gmock/gmock.h>

#include "player/headless_device.hpp"

namespace platform {
namespace {

constexpr const char* kShower = "assets/sound/shower_running_water.mp3";

bool soon(auto condition) {
    for (int tries = 0; tries < 5000 && !condition(); ++tries) SDL_Delay(2);
    return condition();
}

class MixerAudioTest : public testing::Test {
protected:
    static void useDriver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }

    player::RecordingLog log;
    platform::DiskFiles files{player::builtResources(), "", log};
};

TEST_F(MixerAudioTest, ALoopOutlastsASuspensionAndStopsAtOnce) {
    useDriver("dummy");
    MixerAudio audio(files, log);
    audio.play(10, kShower, true);
    EXPECT_TRUE(audio.isPlaying(10));

    audio.suspend();
    EXPECT_TRUE(soon([&] { return !audio.isPlaying(10); }));
    audio.resume();
    EXPECT_TRUE(soon([&] { return audio.isPlaying(10); }));
    audio.stop(10);
    EXPECT_FALSE(audio.isPlaying(10));
}

TEST_F(MixerAudioTest, IsSilentWithoutADeviceAndStillNamesAMissingSoundOnce) {
    useDriver("none");
    {
        MixerAudio audio(files, log);
        audio.load("gone.wav");
        audio.play(1, "gone.wav", false);
        audio.play(2, kShower, true);
        EXPECT_TRUE(soon([&] { return !audio.isPlaying(2); }));
    }
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("gone.wav")));
}

}  // namespace
}  // namespace platform
