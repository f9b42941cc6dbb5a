/*
 * Turns a JSON array into layout records. `parseLayoutRecords` passes each element to
 * `parseRecord`, which asks `Fields` for one key after another; the type of the receiving member
 * picks the `convert` overload. Nested records lead back into `parseRecord`, so they follow the
 * same rules at any depth. An absent key leaves the default alone, and a key that is not asked for
 * is ignored. A conversion that fails throws out of the whole call, so no half-read list is
 * returned.
 */
#include "game/utility/layout_json.hpp"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

LayoutRecord parseRecord(const json& source);

/// Reads the fields that are there, and leaves the others at their defaults.
class Fields {
public:
    explicit Fields(const json& source) : source_(source) {}

    template <class T>
    Fields& read(const char* name, T& field) {
        // Only a missing key counts as absent. A null is passed on to `convert`, where a string or
        // a number throws on it.
        if (const auto found = source_.find(name); found != source_.end()) convert(*found, field);
        return *this;
    }

private:
    template <class T>
    static void convert(const json& value, T& field) {
        value.get_to(field);
    }

    template <class T>
    static void convert(const json& value, std::optional<T>& field) {
        // Filling the optional first records that the key was there, so a `ref` of 0 differs from
        // none.
        convert(value, field.emplace());
    }

    template <class T>
    static void convert(const json& value, std::vector<T>& list) {
        // A lone object becomes a list of one, so a hitbox needs no brackets. The loop below would
        // walk through its field values instead.
        if (value.is_object()) return convert(value, list.emplace_back());
        for (const json& element : value) convert(element, list.emplace_back());
    }

    static void convert(const json& value, Duration& time) { time = value.get<int>() * 1ms; }
    static void convert(const json& value, LayoutRecord& record) { record = parseRecord(value); }

    // Drops the first character and reads the rest as hexadecimal: "#ff8000" gives 0xff8000. An
    // empty string throws.
    static void convert(const json& value, Color& color) {
        color = Color::hex(std::stoul(value.get<std::string>().substr(1), nullptr, 16));
    }

    // Turns a corner and a size into two corners: x 10, y 20, width 30, height 40 give {10, 20,
    // 40, 60}. All four keys are required, since `at` throws on a missing one.
    static void convert(const json& value, Box& box) {
        const double x = value.at("x"), y = value.at("y");
        box = {x, y, x + value.at("width").get<double>(), y + value.at("height").get<double>()};
    }

    static void convert(const json& value, SheetSequence& sequence) {
        Fields(value)
            .read("name", sequence.name)
            .read("start", sequence.start)
            .read("count", sequence.count)
            .read("delay", sequence.delay)
            .read("loopCount", sequence.loopCount)
            .read("loopDirection", sequence.loopDirection);
    }

    const json& source_;
};

LayoutRecord parseRecord(const json& source) {
    LayoutRecord record;
    Fields fields(source);
// The member's name is also the JSON key, so renaming a member changes what the data files must
// say.
#define READ(field) fields.read(#field, record.field)
    READ(name), READ(type), READ(dispatch), READ(filename);
    READ(xPos), READ(yPos), READ(width), READ(height), READ(rotation);
    READ(text), READ(font), READ(size), READ(color), READ(outline), READ(alpha);
    READ(untouchedFile), READ(touchedFile), READ(toggleOff), READ(toggleOn);
    READ(checkFile), READ(checkWidth), READ(checkHeight), READ(key);
    READ(delay), READ(loop_count), READ(sequences), READ(xScale), READ(yScale);
    READ(maskFile), READ(maskScaleX), READ(maskScaleY), READ(images), READ(hitbox), READ(clone);
    READ(ref), READ(slot), READ(itemtype), READ(display_name), READ(itemFilename);
    READ(equipX), READ(equipY), READ(score);
#undef READ
    // "frames" is a list of boxes for a sheet and a number otherwise, so `type` must have been
    // read by now.
    if (record.type == "multi_action_sheet") {
        fields.read("frames", record.sheetFrames);
    } else {
        fields.read("frames", record.frames);
    }
    return record;
}

}  // namespace

std::vector<LayoutRecord> parseLayoutRecords(const json& list) {
    std::vector<LayoutRecord> records;
    for (const json& source : list.get_ref<const json::array_t&>()) {
        records.push_back(parseRecord(source));
    }
    return records;
}

}  // namespace game
