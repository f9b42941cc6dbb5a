// Reads layout records from JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/utility/layout_record.hpp"

namespace game {

/// Throws a `std::exception` when the value is no list of records, or a field has the wrong type.
std::vector<LayoutRecord> parseLayoutRecords(const nlohmann::json& list);

}  // namespace game
