/*
 * Checks how the desktop starts other programs for reminders, links and mails. A fake launcher
 * records the commands, or one that blocks stands in for a browser left open; only the last test
 * starts real processes.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <latch>

#include "desktop/system/opener.hpp"
#include "desktop/system/systemd_notifier.hpp"
#include "player/headless_device.hpp"

namespace desktop {
namespace {

using namespace testing;

// The lock is there because a command may be run from another thread than the test's.
struct FakeLauncher : Launcher {
    bool run(const Command& command, std::stop_token) override {
        const std::scoped_lock lock(mutex);
        commands.push_back(command);
        return works;
    }

    std::mutex mutex;
    std::vector<Command> commands;
    bool works = true;
};

TEST(SystemdNotifier, ReplacesOnlyItsOwnFoldersTimersAndFinishesBeforeExit) {
    FakeLauncher launcher;
    player::RecordingLog log;
    // The notifier is a temporary, gone at the end of the statement. By then its commands must all
    // have run, as the test reads the list below without the lock.
    SystemdNotifier(launcher, "/one", log)
        .handOver({{1800000000, "-$HOME <3"}, {1800000000, "Hi"}});
    SystemdNotifier(launcher, "/one", log).handOver({});
    SystemdNotifier(launcher, "/other", log).handOver({});

    const auto& commands = launcher.commands;
    // The first hand-over clears the old timers and sets two; the other two hand-overs only clear.
    ASSERT_EQ(commands.size(), 5u);
    const std::string pattern = commands[0].back();
    EXPECT_THAT(commands[1],
                Contains(StartsWith("--unit=" + pattern.substr(0, pattern.find('*')))));
    EXPECT_THAT(commands[1], Contains("--on-calendar=@1800000000"));
    // The dollar is doubled and the < escaped, so the text shows as written and is neither
    // expanded nor taken for markup.
    EXPECT_EQ(commands[1].back(), "-$$HOME &lt;3");
    // Two reminders due in the same second still need commands that differ.
    EXPECT_NE(commands[1][4], commands[2][4]);
    EXPECT_EQ(commands[3], commands[0]);
    EXPECT_NE(commands[4], commands[0]);
}

TEST(SystemdNotifier, GivesUpQuietlyWithoutSystemd) {
    FakeLauncher launcher;
    launcher.works = false;
    player::RecordingLog log;
    SystemdNotifier(launcher, "/one", log).handOver({{1, "a"}, {2, "b"}, {3, "c"}});
    // Clearing fails, then the first timer fails, and the other two are not tried.
    EXPECT_THAT(launcher.commands, SizeIs(2));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(Opener, PassesTextsAsWholeArgumentsAndLogsAMailThatDoesNotOpen) {
    FakeLauncher launcher;
    launcher.works = false;
    player::RecordingLog log;
    {
        // The inner block ends the opener before the commands are read. The empty link adds no
        // command of its own.
        Opener opener(launcher, log);
        opener.openUrl("");
        EXPECT_FALSE(opener.composeMail({"My pet; rm", "$(look)"}, "/a b/photo.jpg"));
    }
    EXPECT_THAT(launcher.commands,
                ElementsAre(ElementsAre("xdg-email", "--utf8", "--subject", "My pet; rm", "--body",
                                        "$(look)", "--attach", "/a b/photo.jpg")));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("mail")));
}

TEST(Opener, NeverWaitsForABrowserOrAComposerThatStaysOpen) {
    // This launcher returns only when asked to stop, so an opener that waited for it would hang
    // the test. The opener, declared after it, is destroyed first and has to ask.
    struct Browser : Launcher {
        bool run(const Command&, std::stop_token stop) override {
            std::latch closed(1);
            const std::stop_callback onStop(stop, [&] { closed.count_down(); });
            closed.wait();
            return true;
        }
    } browser;
    player::RecordingLog log;
    Opener opener(browser, log);
    opener.openUrl("https://example.org/one");
    opener.openUrl("https://example.org/two");
    EXPECT_TRUE(opener.composeMail({"My pet"}, ""));
}

TEST(ProcessLauncher, TellsSuccessFromFailureAndLeavesNoZombie) {
    ProcessLauncher launcher;
    // If a shell read the words, the semicolon would split them and the command would fail.
    EXPECT_TRUE(launcher.run({"test", "a b; false", "=", "a b; false"}, {}));
    EXPECT_FALSE(launcher.run({"false"}, {}));
    EXPECT_FALSE(launcher.run({"quillop-has-no-such-program"}, {}));
    // With no child left waitpid gives -1; a child still running would give 0, and a zombie its
    // process id.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

}  // namespace
}  // namespace desktop
