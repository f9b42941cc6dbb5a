/*
 * Turns a layout file into objects under a parent. getData() reads the records, and getAssets()
 * checks each one, has the factory create it and adjusts the pet's parts. Problems are logged: a
 * faulty record costs only itself, and an unreadable file gives a layout with no objects.
 */
#include "game/utility/asset_manager.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/lookup.hpp"
#include "engine/stage.hpp"
#include "game/utility/factory.hpp"
#include "game/utility/file_parsing.hpp"
#include "game/utility/layout_json.hpp"

namespace game {
namespace {

// The pet's layouts use one picture for both sides.
constexpr std::string_view kMirroredParts[] = {"wing_right", "eyebrow_right", "eyebrow_sad_right",
                                               "eye_shine_left", "eye_left"};
constexpr Vec2 kWingRoot{0.7017, 0.2108};

void fixUpPetPart(Image& part) {
    if (engine::contains(kMirroredParts, part.name)) {
        // A negative horizontal scale mirrors the picture. Both values take it, so a scale of 0.5
        // becomes -0.5 as the current and as the original one.
        part.originalXScale = part.xScale = -part.xScale;
    }
    if (part.name == "wing_left" || part.name == "wing_right") part.anchor = kWingRoot;
}

}  // namespace

std::vector<Handle<Object>> Layout::reportMissing(std::string_view name) const {
    return factory_->standInsFor(fmt::format("The layout {} lacks \"{}\"", name_, name));
}

Layout AssetManager::getAssets(const std::string& layout, Group& parent) {
    Layout built(layout, factory_);
    for (const LayoutRecord& record : getData(layout)) {
        // The check comes before creation, so a faulty record adds nothing to the parent or to the
        // result, and the rest keep their order.
        if (const auto fault = findFault(record)) {
            stage_.device.log.error(
                fmt::format("The layout {} skips \"{}\": {}", layout, record.name, *fault));
            continue;
        }
        const auto object = factory_.createObject(record, parent);
        if (const auto image = object.as<Image>()) fixUpPetPart(*image);
        built.objects.push_back(object);
    }
    return built;
}

std::vector<LayoutRecord> AssetManager::getData(const std::string& layout) {
    const std::string file = "assetData/" + layout + ".json";
    try {
        if (const auto data = files_.loadData(file, Folder::resources)) {
            // A file may be a bare array of records or an object that holds them under
            // "display_objects". If that key is absent, at() throws and the layout is logged as
            // broken.
            return parseLayoutRecords(data->is_array() ? *data : data->at("display_objects"));
        }
        stage_.device.log.error("Missing or unreadable layout: " + file);
    } catch (const std::exception& error) {
        stage_.device.log.error(fmt::format("Broken layout {}: {}", file, error.what()));
    }
    // Both kinds of failure end here, and the empty list lets getAssets() finish normally.
    return {};
}

}  // namespace game
