/*
 * Checks a record against a table with one row for each known type. `findFault` looks up the row,
 * tests the needs that several types share as bits, and then calls the row's own test if it has
 * one. The first failure is the one reported, and a type without a row is itself a fault.
 */
#include "game/utility/layout_record.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/lookup.hpp"

namespace game {
namespace {

// Each need is one bit, so a row can join them: `kPicture | kDispatch` is 3 | 4 = 7 and asks for
// all three.
enum Needs : unsigned {
    kSize = 1 << 0,
    kFile = 1 << 1,
    kDispatch = 1 << 2,
    kPicture = kSize | kFile,
};

struct TypeRule {
    std::string_view type;
    unsigned needs;
    /// Whether the fields that only this type has are there.
    bool (*hasOwnFields)(const LayoutRecord&) = nullptr;
};

using R = const LayoutRecord&;

// A new type needs a row here. The own tests look only at the record itself: `images`, `hitbox`
// and `clone` must not be empty, but the records inside them are not checked.
constexpr TypeRule kRules[] = {
    {"image", kPicture},
    {"text", 0, [](R r) { return r.size > 0; }},
    {"tap_group", kDispatch, [](R r) { return !r.images.empty(); }},
    {"rect", kSize},
    {"input_net", kSize, [](R r) { return r.color && r.alpha; }},
    {"input_net_image", kPicture},
    {"rect_one_state_button", kSize | kDispatch},
    {"one_state_button", kPicture | kDispatch},
    {"one_state_touch", kPicture | kDispatch},
    {"two_state_button", kSize | kDispatch,
     [](R r) { return !r.untouchedFile.empty() && !r.touchedFile.empty(); }},
    {"toggle_button", kSize | kDispatch,
     [](R r) { return !r.toggleOff.empty() && !r.toggleOn.empty(); }},
    {"animation", kPicture, [](R r) { return r.frames > 0 && r.delay > 0ms; }},
    {"draggable", kPicture},
    {"draggable_spawner", kPicture, [](R r) { return !r.hitbox.empty() && !r.clone.empty(); }},
    {"hitbox_object", kPicture, [](R r) { return !r.hitbox.empty(); }},
    {"multi_action_sheet", kFile,
     [](R r) { return !r.sheetFrames.empty() && !r.sequences.empty(); }},
    {"masked_image", kPicture, [](R r) { return r.color && !r.maskFile.empty(); }},
    {"textfield", kSize},
    {"check_button", kPicture | kDispatch,
     [](R r) { return !r.checkFile.empty() && r.checkWidth > 0 && !r.key.empty(); }},
};

}  // namespace

// The order decides the message: a "rect_one_state_button" of 80 by 0 without a dispatch is
// reported as having no size. A negative width or height counts as none.
std::optional<std::string> findFault(const LayoutRecord& record) {
    const auto rule = engine::findBy(kRules, record.type, &TypeRule::type);
    if (rule == std::end(kRules)) return "the type \"" + record.type + "\" is unknown";
    if ((rule->needs & kSize) && (record.width <= 0 || record.height <= 0)) return "it has no size";
    if ((rule->needs & kFile) && record.filename.empty()) return "it has no filename";
    if ((rule->needs & kDispatch) && record.dispatch.empty()) return "it has no dispatch";
    if (rule->hasOwnFields && !rule->hasOwnFields(record)) return "a field of its type is missing";
    return std::nullopt;
}

}  // namespace game
