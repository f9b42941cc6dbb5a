/*
 * Sends sound events to a started game and looks at which audio channels play, and how loudly. A
 * helper turns the busy channels into a list of sound names, which the tests compare after each
 * run of events.
 */
#include "game/data/sounds.hpp"
#include "play/play_test.hpp"

namespace player {
namespace {

class Sounds : public PlayTest {
protected:
    // Goes through channels 1 to 10 in order and leaves out silent ones; folder and extension are
    // cut off.
    std::vector<std::string> playing() {
        std::vector<std::string> files;
        for (int channel = 1; channel <= 10; ++channel) {
            if (!machine.audio.isPlaying(channel)) continue;
            files.push_back(std::filesystem::path(machine.audio.channels[channel].file).stem());
        }
        return files;
    }
};

using testing::ElementsAre;

TEST_F(Sounds, ASeventhRequestAtOnceIsDropped) {
    start();
    for (int i = 0; i < 6; ++i) send(sounds::undo_sound);
    // Six sounds are playing, so this one is dropped and replaces none of them.
    send(sounds::poop_sound);
    EXPECT_THAT(playing(), testing::AllOf(testing::SizeIs(6), testing::Each("undo")));
}

TEST_F(Sounds, OneShowerLoopsUntilItIsStopped) {
    start();
    send(sounds::shower_sound);
    send(sounds::shower_sound);
    wait(5s);
    EXPECT_THAT(playing(), ElementsAre("shower"));
    send(sounds::stop_shower_sound);
    send(sounds::undo_sound);
    send(sounds::poop_sound);
    // No shower runs any more. A second stop must not silence a sound that has since taken its
    // channel.
    send(sounds::stop_shower_sound);
    EXPECT_THAT(playing(), ElementsAre("undo", "poop"));
}

TEST_F(Sounds, TheDryerPlaysEveryTwoSecondsAtMost) {
    start();
    std::vector<int> playedAt;
    for (int time = 0; time <= 4000; time += 500) {
        send(sounds::dryer_on_sound);
        if (!playing().empty()) playedAt.push_back(time);
        wait(500ms);
    }
    EXPECT_THAT(playedAt, ElementsAre(0, 2000, 4000));
}

TEST_F(Sounds, TheSwitchMutesFromTheStartAndClicksWhenTurnedOn) {
    start([](FileParsing& files) { files.saveOptionData({.sound = false}); });
    EXPECT_EQ(machine.audio.channels[6].volume, 0);
    EXPECT_EQ(machine.audio.channels[10].volume, 1);
    send(game::events::sound_toggle, {true});
    EXPECT_EQ(machine.audio.channels[6].volume, 1);
    EXPECT_THAT(playing(), ElementsAre("button_sound"));
}

}  // namespace
}  // namespace player
