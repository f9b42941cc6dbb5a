/*
 * Turns the command line into Options, or into an exit status when parsing stops early. The
 * defaults are filled in first and options overwrite them; those with rules of their own pass
 * through a function that returns a value or nothing, and nothing becomes a validation error.
 */
#include "desktop/entry/options.hpp"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <random>

#include "desktop/system/places.hpp"

namespace desktop {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// Accepts the text only if all of it is a number: "12x" stops at the x, before the end, while ""
// and a number too large for the type set an error. An unsigned type refuses "-1" too.
template <class Number>
std::optional<Number> numberIn(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

/// Adds an option whose text `parse` turns into `value`, or refuses by returning nothing.
CLI::Option* addParsed(CLI::App& app, const std::string& name, auto& value, auto parse,
                       const std::string& expected) {
    // This runs during the parse, after addParsed has returned, so the name, parser and expected
    // text are copied, while the referenced value must still exist then.
    return app.add_option_function<std::string>(name, [=, &value](const std::string& text) {
        const auto parsed = parse(text);
        if (!parsed)
            throw CLI::ValidationError(name, fmt::format("\"{}\" is not {}", text, expected));
        value = *parsed;
    });
}

std::optional<std::filesystem::path> folderIn(const std::string& text) {
    std::error_code error;
    // One spelling for each folder, as its reminders are named after it.
    const auto folder = weakly_canonical(std::filesystem::absolute(text, error) / "", error);
    if (text.empty() || error || is_regular_file(folder, error)) return std::nullopt;
    // The path may still end in a slash here, and parent_path takes it off, so "saves" and
    // "saves/" give the same folder. The folder need not exist yet.
    return folder.has_filename() ? folder : folder.parent_path();
}

std::optional<platform::PixelSize> windowSizeIn(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    // A side that is no number becomes 0, which the range check below refuses: "500x" gives 500 by
    // 0.
    const platform::PixelSize size{numberIn<int>(text.substr(0, cross)).value_or(0),
                                   numberIn<int>(text.substr(cross + 1)).value_or(0)};
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return shorter >= kSmallestSide && longer <= kLargestSide ? std::optional(size) : std::nullopt;
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv) {
    // The random seed stays unless --seed replaces it, and the default folder is used as it is if
    // it cannot be resolved.
    Options options{.dataFolder = folderIn(defaultDataFolder()).value_or(defaultDataFolder()),
                    .seed = std::random_device()()};
    CLI::App app("Quillop: look after a round little bird.", "quillop");
    addParsed(app, "--data-dir", options.dataFolder, folderIn, "a folder")
        ->type_name("DIR")
        ->description("Where the game is saved (default: $XDG_DATA_HOME/quillop)");
    addParsed(
        app, "--window", options.window, windowSizeIn,
        fmt::format("a size like 500x800, with sides from {} to {}", kSmallestSide, kLargestSide))
        ->type_name("WxH")
        ->description("The window's size (default: 500x800, or as much of it as fits)");
    app.add_option("--device", options.device, "Lay the screen out as on this model, such as iPad")
        ->type_name("MODEL");
    addParsed(app, "--seed", options.seed, numberIn<std::uint64_t>, "a whole number from 0 up")
        ->type_name("N")
        ->description("Draw the same random numbers on every run");
    app.add_option("--settings", options.settingsFile, "A JSON file of links and service ids")
        ->type_name("FILE");
    app.add_flag("--verbose", options.isVerbose, "Print what the game is doing");
    app.set_version_flag("--version", "Quillop " QUILLOP_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for help and the version; exit prints them and returns 0, and a
        // nonzero status for a real mistake.
        return app.exit(error);
    }
    return options;
}

}  // namespace desktop
