// One place in a saved document. The same calls read a record and write it, so each record lists
// its fields and their limits once.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/time.hpp"

namespace game::saves {

/// What a reading came across. Absent values count as neither.
struct Findings {
    int usable = 0;
    int bad = 0;
};

/// Reading leaves a value as it was when its field is absent or bad. Writing changes the document
/// in place, so fields that the game does not know stay in it.
class Field {
public:
    using TextCheck = bool (*)(std::string_view);

    static Field reading(nlohmann::json& document, Findings& findings) {
        return {&document, &findings};
    }
    static Field writing(nlohmann::json& document) { return {&document, nullptr}; }

    bool isReading() const { return findings_ != nullptr; }
    bool has(std::string_view key) const;
    Field operator[](std::string_view key) const;

    void flag(bool& value) const;
    /// Brought into range.
    void whole(int& value, int lowest, int highest) const;
    /// Bad when further from 0 than `reach`.
    void measure(double& value, double reach) const;
    /// Bad when centuries away.
    void seconds(engine::ClockSeconds& value) const;
    void text(std::string& value, TextCheck isValid) const;

    /// Members that are left out while they are empty.
    void optionalReal(std::string_view key, std::optional<double>& value, double lowest,
                      double highest) const;
    void optionalText(std::string_view key, std::string& value, TextCheck isValid) const;

    /// An open set of members: reading lists those of the document, and writing removes all but
    /// the `kept` ones and lists these. Nothing when the field is bad.
    std::optional<std::vector<std::string>> members(std::vector<std::string> kept) const;

    /// `itemFields(field, item)` says whether the item is whole. One that is not gives way to the
    /// item that had its place, if any.
    template <typename Item>
    void list(std::vector<Item>& items, bool (*itemFields)(Field, Item&)) const {
        if (!isReading()) {
            return writeList(items.size(), [&](Field field, std::size_t index) {
                itemFields(field, items[index]);
            });
        }
        const auto fields = elements();
        if (!fields) return;
        const std::vector<Item> before = std::exchange(items, {});
        for (std::size_t index = 0; index < fields->size(); ++index) {
            if (Item item{}; itemFields((*fields)[index], item)) {
                items.push_back(std::move(item));
            } else if (index < before.size()) {
                items.push_back(before[index]);
            }
        }
    }

private:
    Field(nlohmann::json* value, Findings* findings) : value_(value), findings_(findings) {}

    /// Notes the finding and returns `isUsable`.
    bool note(bool isUsable) const;
    std::optional<double> readNumber(double reach) const;
    std::optional<std::vector<Field>> elements() const;
    void writeList(std::size_t size, const std::function<void(Field, std::size_t)>& write) const;
    void leaveOut(std::string_view key) const;

    /// Null when reading a field that is absent.
    nlohmann::json* value_;
    Findings* findings_;
};

}  // namespace game::saves
