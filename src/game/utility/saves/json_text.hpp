// JSON to and from text, for text that cannot be trusted. Neither way throws.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game::saves {

/// Nothing when the text is not JSON. What is nested absurdly deep becomes null.
std::optional<nlohmann::json> parseJson(std::string_view text);

/// Bytes that are not UTF-8 become replacement characters.
std::string jsonText(const nlohmann::json& value);

}  // namespace game::saves
