#include "game/utility/saves/json_text.hpp"

#include <nlohmann/json.hpp>

namespace game::saves {
namespace {

using nlohmann::json;

// The library parses and destroys any depth, but copies and prints by recursion.
constexpr int kMaxDepth = 32;

void prune(json& value, int depthLeft) {
    if (!value.is_structured()) return;
    if (depthLeft == 0) {
        value = nullptr;
        return;
    }
    for (json& child : value) prune(child, depthLeft - 1);
}

}  // namespace

std::optional<json> parseJson(std::string_view text) {
    json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    prune(value, kMaxDepth);
    return std::make_optional(std::move(value));
}

std::string jsonText(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace game::saves
