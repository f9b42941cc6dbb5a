/*
 * Turns JSON manifests into a flat list of Picture jobs. Each entry goes through addEntry, which
 * unfolds its variants by calling itself, and parsePicture checks and converts every merged
 * result. The parsers just throw on bad input; readJson catches that and puts the file's path in
 * front of the message.
 */
#include "bake/manifest.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bake/files.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

Fit parseFit(const json& name) {
    if (name == "accessory") return Fit::accessory;
    if (name == "costume") return Fit::costume;
    throw std::runtime_error("unknown fit " + name.dump());
}

engine::Size parseSize(const json& pair) {
    const engine::Size size{pair.at(0), pair.at(1)};
    // A size is [width, height] in that order, so [0, 20] is refused for its width.
    if (size.width < 1 || size.height < 1) throw std::runtime_error("bad size " + pair.dump());
    return size;
}

Values parseValues(const json& object) {
    Values values;
    for (const auto& [name, value] : object.items()) {
        // Text is taken bare, since dump would keep its quotes; a number such as 12 becomes "12".
        values[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

fs::path parseOutput(const json& name) {
    // Normalising first lets "a/../b.png" pass as "b.png", while "../b.png" keeps its leading dots
    // and is refused.
    auto output = fs::path(name.get<std::string>()).lexically_normal();
    const bool isPicture = output.extension() == ".png" || output.extension() == ".jpg";
    if (!isPicture || output.is_absolute() || *output.begin() == "..") {
        throw std::runtime_error(name.dump() + " is no .png or .jpg under assets/images/");
    }
    return output;
}

Picture parsePicture(const json& entry, const fs::path& folder) {
    Picture picture{.source = folder / entry.at("source").get<std::string>(),
                    .output = parseOutput(entry.at("output"))};
    for (const auto& [key, value] : entry.items()) {
        if (key == "size") {
            picture.size = parseSize(value);
        } else if (key == "values") {
            picture.values = parseValues(value);
        } else if (key == "recolour") {
            picture.recolour = value.get<Recolour>();
        } else if (key == "fit") {
            picture.fit = parseFit(value);
        } else if (key == "hires") {
            picture.hires = value;
        } else if (key == "thumbnail") {
            picture.thumbnail = value;
        } else if (key != "source" && key != "output") {
            // A misspelt field fails here instead of being quietly ignored.
            throw std::runtime_error(fmt::format("unknown field \"{}\"", key));
        }
    }
    return picture;
}

// Each variant is its parent with the variant's own fields laid over it.
void addEntry(json entry, const fs::path& folder, std::vector<Picture>& pictures) {
    const json variants = entry.value("variants", json::array());
    // Must go before the entry is copied: a variant that inherited the list would unfold it again
    // without end.
    entry.erase("variants");
    // An entry with variants is a picture itself only if it names an output. One with neither goes
    // to parsePicture too, which throws for the lack of an output.
    if (variants.empty() || entry.contains("output")) {
        pictures.push_back(parsePicture(entry, folder));
    }
    // Variants do not inherit the output, or several of them would write the same file.
    entry.erase("output");
    for (const json& variant : variants) {
        json merged = entry;
        // Nested objects merge, so values {"a": 1, "b": 2} under a variant's {"b": 3} give a = 1
        // and b = 3. Arrays are replaced whole, and null removes a field.
        merged.merge_patch(variant);
        addEntry(std::move(merged), folder, pictures);
    }
}

template <typename Reader>
void readJson(const fs::path& file, Reader reader) {
    try {
        reader(json::parse(readFile(file)));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

std::vector<Picture> readManifests(const fs::path& artFolder) {
    std::vector<Picture> pictures;
    for (const auto& file : filesUnder(artFolder)) {
        if (file.filename() != "manifest.json") continue;
        const fs::path manifest = artFolder / file;
        readJson(manifest, [&](const json& content) {
            for (const json& entry : content.value("pictures", json::array())) {
                addEntry(entry, manifest.parent_path(), pictures);
            }
        });
    }
    return pictures;
}

Palettes readPalettes(const fs::path& artFolder) {
    Palettes palettes;
    readJson(artFolder / "palettes.json", [&](const json& content) { content.get_to(palettes); });
    return palettes;
}

}  // namespace bake
