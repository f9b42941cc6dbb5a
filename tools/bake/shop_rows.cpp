/*
 * Makes one Picture for each shop list entry whose file lies in the row folder, all from the same
 * template and differing only in their values. For each entry, rowPicture finds the drawing behind
 * the item's icon, and addEffect adds either a note or the needs that the item raises. The icons
 * passed in must already hold the manifests' pictures, because a row is matched to its drawing by
 * output path.
 */
#include "bake/shop_rows.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bake/files.hpp"
#include "game/data/item_effects.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;
using game::ItemAction;
using game::ItemEffect;
using nlohmann::json;

constexpr std::string_view kImages = "assets/images/";
constexpr std::string_view kRowFolder = "assets/images/shop_rows/";
/// From one need's icon to the next, in the template's units.
constexpr int kNeedSpacing = 90;

std::string noteOn(ItemAction action) {
    switch (action) {
        case ItemAction::cure: return "Cures a sick pet";
        case ItemAction::allinone: return "Fills, cures and cleans";
        case ItemAction::levelup: return "Up one whole level";
        case ItemAction::grow: return "Makes your pet bigger";
        case ItemAction::none: break;
    }
    // An empty note tells addEffect to show the needs instead.
    return {};
}

std::string noteOnSeed(const std::string& key) {
    if (key == "button_seed_instagrow") return "Ripens a plant at once";
    // Whole hours, rounded down: 7200 seconds give 2, and so do 9000.
    const auto hours = std::chrono::seconds(game::kSecondsToRipen) / std::chrono::hours(1);
    return fmt::format("Ripe in {} hours", hours);
}

/// The needs that the item raises stand side by side; the template hides the others.
void addNeeds(Values& values, const ItemEffect& effect) {
    int x = 0;
    for (const auto& [need, gain] :
         {std::pair{"food", effect.food}, {"heart", effect.heart}, {"energy", effect.energy}}) {
        // A skipped need takes no room. With food 20, heart 0 and energy 5, food stands at x = 0
        // and energy at 90.
        if (gain == 0) continue;
        values[need] = std::to_string(gain);
        values[fmt::format("{}_display", need)] = "inline";
        values[fmt::format("{}_x", need)] = std::to_string(x);
        x += kNeedSpacing;
    }
}

void addEffect(Values& values, const std::string& key) {
    // Seeds leave before the lookup, so they need no entry in the table of effects.
    if (key.starts_with("button_seed_")) {
        values["note"] = noteOnSeed(key);
        return;
    }
    const auto effect = game::itemEffects().find(key);
    if (effect == game::itemEffects().end()) throw std::runtime_error(key + " has no effect");
    values["note"] = noteOn(effect->second.misc);
    // The needs appear only when there is no note, so an item with a special action does not show
    // its gains.
    if (values["note"].empty()) addNeeds(values, effect->second);
}

std::string capitalised(std::string name) {
    // The cast matters because toupper is undefined for a negative char. An empty name makes at
    // throw.
    name.at(0) = static_cast<char>(std::toupper(static_cast<unsigned char>(name.at(0))));
    return name;
}

// The result refers into `icons`, so it holds only while that list is left unchanged.
const fs::path& drawingOf(const std::string& icon, const std::vector<Picture>& icons) {
    const fs::path output = icon.substr(kImages.size());
    const auto found = std::ranges::find(icons, output, &Picture::output);
    if (found == icons.end()) throw std::runtime_error("no manifest makes " + icon);
    return found->source;
}

Picture rowPicture(const json& entry, const fs::path& source, const std::vector<Picture>& icons) {
    const fs::path& drawing = drawingOf(entry.at("itemFilename"), icons);
    Picture row{.source = source,
                .output = entry.at("filename").get<std::string>().substr(kImages.size()),
                .values = {{"item", drawing.lexically_relative(source.parent_path())},
                           {"name", capitalised(entry.at("display_name"))}}};
    addEffect(row.values, entry.at("name"));
    return row;
}

}  // namespace

std::vector<Picture> shopRowPictures(const fs::path& project, const std::vector<Picture>& icons) {
    std::vector<Picture> rows;
    for (const auto& file : filesUnder(project / "assetData")) {
        const std::string text = readFile(project / "assetData" / file);
        // Only files that mention the row folder are parsed, so the others under assetData need
        // not be JSON at all.
        if (text.find(kRowFolder) == text.npos) continue;
        try {
            const json list = json::parse(text);
            for (const json& entry : list.at("display_objects")) {
                // An entry without a filename counts as an empty one and is passed over.
                if (!entry.value("filename", "").starts_with(kRowFolder)) continue;
                rows.push_back(rowPicture(entry, project / "art/shops/row.svg", icons));
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    return rows;
}

}  // namespace bake
