/*
 * Covers what the program reads as it starts: the command line, which gives either options or an
 * exit code, and the settings file, whose errors must not reveal what is in it.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "desktop/entry/options.hpp"
#include "game/main/settings_file.hpp"
#include "player/temp_folder.hpp"

namespace desktop {
namespace {

using namespace testing;

// The program's name goes first, as in argv, so the tests list only what follows it.
auto parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "quillop");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, AreReadWithOneSpellingOfTheDataFolder) {
    const auto options =
        std::get<Options>(parse({"--window", "640x1136", "--seed", "7", "--data-dir", "a/../b/"}));
    EXPECT_EQ(options.window, (platform::PixelSize{640, 1136}));
    EXPECT_EQ(options.seed, 7u);
    // Compared as text, because the folder must come out absolute, without the "a/.." and without
    // the slash at the end.
    EXPECT_EQ(options.dataFolder.string(), (std::filesystem::current_path() / "b").string());
}

TEST(Options, BadOnesEndTheProgramWithAFailure) {
    for (const char* bad : {"--window=500", "--window=0x800", "--window=500x800x2", "--seed=-1",
                            "--window=99999x800", "--seed=many", "--data-dir", "--fly", "stray"}) {
        EXPECT_THAT(parse({bad}), VariantWith<int>(Ne(0))) << bad;
    }
}

TEST(SettingsFile, KeepsDefaultsAndNeverQuotesItsIds) {
    const player::TempFolder folder;
    const auto read = [&](const char* json) {
        std::ofstream(folder.path() / "settings.json") << json;
        return game::readSettings(folder.path() / "settings.json");
    };
    // A file that sets another field leaves this list at its two default entries.
    EXPECT_THAT(read(R"({"STORE_LINK": "x"})").WATERFALL_ORDER, SizeIs(2));
    EXPECT_EQ(read(R"({"WATERFALL_ORDER": [{"INT_ID": "7"}]})").WATERFALL_ORDER.at(0).INT_ID, "7");
    // Text cut off in the middle, a wrong type inside and a wrong type at the top each throw, and
    // the message may not repeat the value.
    for (const char* bad :
         {R"({"STORE_LINK": "secret)", R"({"WATERFALL_ORDER": "secret"})", "[]"}) {
        EXPECT_THAT([&] { read(bad); },
                    ThrowsMessage<std::runtime_error>(Not(HasSubstr("secret"))));
    }
    // A folder in place of the file is an error too and does not give the defaults.
    EXPECT_THROW(game::readSettings(folder.path()), std::runtime_error);
}

}  // namespace
}  // namespace desktop
