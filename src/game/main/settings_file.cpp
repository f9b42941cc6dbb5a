/*
 * Parses the settings file into Settings through generated converters, and reports bad files as
 * errors that name the file and the kind of fault.
 */
#include "game/main/settings_file.hpp"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace game {

// The JSON keys are the member names themselves, so renaming a member changes what the file must
// contain.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WaterfallEntry, adType, INT_ID, BANNER_ID)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Settings, MORE_GAMES_LINK, DEMO_BUTTON_LINK,
                                                STORE_LINK, WATERFALL_ORDER, ADMOB_BANNER_ID,
                                                CHARTBOOST_APP_ID, CHARTBOOST_APP_SIGNATURE,
                                                IADS_APP_ID, FACEBOOK_APP_ID, _testMode)

Settings readSettings(const std::filesystem::path& file) {
    const auto complaint = [&](std::string_view fault) {
        return std::runtime_error(fmt::format("The settings file {} {}", file.string(), fault));
    };
    std::ifstream stream(file);
    // On some platforms a directory opens as a stream, so it is turned down here and not reported
    // as bad JSON.
    if (!stream || is_directory(file)) throw complaint("cannot be read");
    try {
        return nlohmann::json::parse(stream).get<game::Settings>();
    } catch (const nlohmann::json::parse_error& error) {
        // parse_error derives from json::exception, so its handler must stand first. Only the
        // position is passed on, because the library's own message can quote the text.
        throw complaint(fmt::format("is not valid JSON (at byte {})", error.byte));
    } catch (const nlohmann::json::exception&) {
        throw complaint("has a value of the wrong type");
    }
}

}  // namespace game
