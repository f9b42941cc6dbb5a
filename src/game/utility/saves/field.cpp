/*
 * Moves values between a JSON document and the game's variables, in the direction that the Field
 * was made for. A Field with findings reads and counts what it meets as usable or bad; one without
 * findings writes. Fields made from it by key or by element take over its mode, so one root
 * decides the direction for a whole record. Lists and open member sets are rebuilt on writing, but
 * from the old JSON values, which is how unknown fields survive.
 */
#include "game/utility/saves/field.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace game::saves {
namespace {

using nlohmann::json;

// As a reach, this lets every finite number through, while infinity and NaN fail the comparison.
constexpr double kAnyFinite = std::numeric_limits<double>::max();
// In seconds, this is about 317 years.
constexpr double kThreeCenturies = 1e10;

/// An empty map may be written as a list, and an empty list as a map.
bool isEmptyCollection(const json& value) {
    return value.is_structured() && value.empty();
}

/// Whether `old` is `element`, apart from fields that the game does not know.
bool extends(const json& old, const json& element) {
    // Only the keys of `element` are compared: {"a":1,"b":2} extends {"a":1}, but {"a":2} does
    // not. Values that are not both objects have to be equal.
    if (!old.is_object() || !element.is_object()) return old == element;
    for (const auto& [key, value] : element.get_ref<const json::object_t&>()) {
        const auto found = old.find(key);
        if (found == old.end() || *found != value) return false;
    }
    return true;
}

}  // namespace

// Uses findings_ without a check, so it may be called only while reading.
bool Field::note(bool isUsable) const {
    ++(isUsable ? findings_->usable : findings_->bad);
    return isUsable;
}

bool Field::has(std::string_view key) const {
    // contains() is false for anything that is not an object, so the type needs no test of its
    // own.
    return value_ && value_->contains(key);
}

Field Field::operator[](std::string_view key) const {
    if (!isReading()) {
        // Anything else in this place, including the null of a new document, gives way to an
        // object that can take the member.
        if (!value_->is_object()) *value_ = json::object();
        return {&(*value_)[key], nullptr};
    }
    // A parent of the wrong type counts as bad at each lookup. An absent or empty one just gives
    // an absent field.
    if (value_ && !value_->is_object() && !isEmptyCollection(*value_)) note(false);
    return {has(key) ? &(*value_)[key] : nullptr, findings_};
}

void Field::flag(bool& value) const {
    if (!isReading()) {
        *value_ = value;
    } else if (value_ && note(value_->is_boolean())) {
        value = value_->get<bool>();
    }
}

std::optional<double> Field::readNumber(double reach) const {
    // The type is tested first, because get<double>() throws on a string.
    if (!value_ || !note(value_->is_number() && std::abs(value_->get<double>()) <= reach))
        return {};
    return value_->get<double>();
}

void Field::whole(int& value, int lowest, int highest) const {
    // Clamped as a double, since casting one that is out of int's range is undefined. With limits
    // 0 and 100, 1e300 gives 100 and 7.9 gives 7. Writing brings the variable itself into range as
    // well.
    const double number = isReading() ? readNumber(kAnyFinite).value_or(value) : value;
    value = static_cast<int>(std::clamp<double>(number, lowest, highest));
    if (!isReading()) *value_ = value;
}

void Field::measure(double& value, double reach) const {
    if (isReading()) {
        value = readNumber(reach).value_or(value);
    } else {
        *value_ = value;
    }
}

void Field::seconds(engine::ClockSeconds& value) const {
    if (!isReading()) {
        *value_ = value;
    } else if (const auto number = readNumber(kThreeCenturies)) {
        value = static_cast<engine::ClockSeconds>(*number);
    }
}

void Field::text(std::string& value, TextCheck isValid) const {
    if (!isReading()) {
        *value_ = value;
    } else if (value_ && note(value_->is_string() && isValid(value_->get_ref<std::string&>()))) {
        value = value_->get<std::string>();
    }
}

void Field::leaveOut(std::string_view key) const {
    if (!isReading() && has(key)) value_->erase(key);
}

void Field::optionalReal(std::string_view key, std::optional<double>& value, double lowest,
                         double highest) const {
    if (isReading()) {
        const Field field = (*this)[key];
        // Absent means empty here, because writing leaves an empty value out. A member that is
        // present but bad keeps the earlier value.
        if (!field.value_) value.reset();
        if (const auto number = field.readNumber(kAnyFinite)) {
            value = std::clamp(*number, lowest, highest);
        }
    } else if (value) {
        value = std::clamp(*value, lowest, highest);
        *(*this)[key].value_ = *value;
    } else {
        leaveOut(key);
    }
}

void Field::optionalText(std::string_view key, std::string& value, TextCheck isValid) const {
    if (isReading() || !value.empty()) {
        (*this)[key].text(value, isValid);
    } else {
        leaveOut(key);
    }
}

std::optional<std::vector<std::string>> Field::members(std::vector<std::string> kept) const {
    if (!isReading()) {
        json remaining = json::object();
        for (const std::string& key : kept) {
            // Moves the old contents along, with any unknown fields inside. A kept key that the
            // document lacks is not created here.
            if (has(key)) remaining[key] = std::move((*value_)[key]);
        }
        *value_ = std::move(remaining);
        return kept;
    }
    std::vector<std::string> keys;
    // An absent or empty value is an empty set, not a bad one. Callers act on the difference: they
    // keep their entries when they get nothing, and drop them for an empty set.
    if (!value_ || isEmptyCollection(*value_)) return keys;
    if (!note(value_->is_object())) return std::nullopt;
    for (const auto& member : value_->items()) keys.push_back(member.key());
    return keys;
}

std::optional<std::vector<Field>> Field::elements() const {
    std::vector<Field> fields;
    if (!value_) return fields;
    if (!note(value_->is_array() || isEmptyCollection(*value_))) return std::nullopt;
    // These fields point into the array, so it must not grow or shrink while they are in use.
    for (json& element : *value_) fields.push_back({&element, findings_});
    return fields;
}

void Field::writeList(std::size_t size,
                      const std::function<void(Field, std::size_t)>& write) const {
    json old = value_->is_array() ? std::move(*value_) : json::array();
    *value_ = json::array();
    // Lists only lose elements or gain them at the end, so one pass pairs the old with the new.
    auto next = old.begin();
    // With old elements A, B, C and items A, C, the scan skips B and reuses the old C. An item
    // that matches nothing runs the scan to the end, so it and the items after it are written
    // fresh.
    for (std::size_t index = 0; index < size; ++index) {
        json element;
        write(writing(element), index);
        while (next != old.end() && !extends(*next, element)) ++next;
        value_->push_back(std::move(next == old.end() ? element : *next++));
    }
}

}  // namespace game::saves
