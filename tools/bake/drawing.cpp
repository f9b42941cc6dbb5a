/*
 * Composes one self-contained SVG text from a template and the drawings it includes. Loading a
 * file fills in its values, replaces each <image> by the loaded content of the file it names, and
 * swaps colours last. Includes go through the same steps recursively, each with its own values and
 * recolouring, and get their names prefixed before they join the outer drawing. The result carries
 * its view box, which the renderer needs to place it.
 */
#include "bake/drawing.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "bake/template.hpp"
#include "bake/xml.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepestInclude = 16;
constexpr std::string_view kValuePrefix = "data-";

// An included drawing looks as it does alone: it inherits no paint from where it is placed.
constexpr auto kInitialStyle =
    "fill:#000;fill-opacity:1;fill-rule:nonzero;stroke:none;stroke-width:1;stroke-opacity:1;"
    "stroke-linecap:butt;stroke-linejoin:miter;stroke-dasharray:none;paint-order:normal;"
    "text-anchor:start;letter-spacing:normal";

engine::Box viewBoxOf(xml::Element root, const fs::path& file) {
    std::string numbers = root.get("viewBox");
    std::ranges::replace(numbers, ',', ' ');
    double x = 0, y = 0, width = 0, height = 0;
    // "10 20 64 32" gives the box from (10, 20) to (74, 52). A missing or unreadable viewBox
    // leaves a zero size and throws.
    std::istringstream(numbers) >> x >> y >> width >> height;
    if (width <= 0 || height <= 0) throw std::runtime_error(file.string() + " has no viewBox");
    return {x, y, x + width, y + height};
}

Values valuesOn(xml::Element element) {
    Values values;
    for (const auto& [name, value] : element.attributes()) {
        if (name.starts_with(kValuePrefix)) values[name.substr(kValuePrefix.size())] = value;
    }
    return values;
}

Values withDefaults(Values values, Values defaults) {
    // merge skips keys that are already there, so the given values win over the defaults.
    values.merge(defaults);
    return values;
}

// The values on an <image>, and its size, by which a template can lay itself out.
Values valuesForInclude(xml::Element image) {
    Values values = valuesOn(image);
    for (const char* side : {"width", "height"}) {
        // emplace does not overwrite, so a data-width on the element wins over its plain width.
        if (const auto length = image.get(side); !length.empty()) values.emplace(side, length);
    }
    return values;
}

Values valuesFor(const Picture& picture) {
    if (!picture.size) return picture.values;
    return withDefaults(picture.values, {{"width", fmt::format("{}", picture.size->width)},
                                         {"height", fmt::format("{}", picture.size->height)}});
}

// From "blue:red #ffffff:#ffd84f".
Recolour parseRecolour(const std::string& pairs) {
    Recolour recolour;
    std::istringstream stream(pairs);
    for (std::string from, to; std::getline(stream >> std::ws, from, ':') && stream >> to;) {
        recolour[from] = to;
    }
    return recolour;
}

std::string replaceAll(const std::string& text, const char* pattern, const std::string& by) {
    return std::regex_replace(text, std::regex(pattern), by);
}

// Keeps the ids and classes of an included drawing apart from those of all the others.
void prefixNames(xml::Element root, const std::string& prefix) {
    root.rewrite([&](std::string_view name, std::string text) {
        if (name == "id") return prefix + text;
        if (name == "href" && text.starts_with('#')) return text.insert(1, prefix);
        if (name == "class") return replaceAll(text, R"(\S+)", prefix + "$&");
        // A style with a brace is a stylesheet. The pattern takes a dot or hash only if a '{'
        // follows before any '}', so with prefix "i1-" the text ".a{fill:#fff}" becomes
        // ".i1-a{fill:#fff}" and the colour is left alone. Links in url() are still handled below.
        if (name == "style" && text.find('{') != text.npos) {
            text = replaceAll(text, R"([.#](?=[A-Za-z_][^{}]*\{))", "$&" + prefix);
        }
        if (text.find("url(") == text.npos) return text;
        return replaceAll(text, R"(url\(['"]?#)", "$&" + prefix);
    });
}

class Composer {
public:
    explicit Composer(const Palettes& palettes) : palettes_(palettes) {}

    xml::Document load(const fs::path& file, const Values& given, const Recolour& recolour,
                       int depth = 0) {
        if (depth > kDeepestInclude) throw std::runtime_error(file.string() + " includes itself");
        xml::Document document(file);
        const xml::Element root = document.root();
        // The root's data- attributes are the template's defaults; what the caller gives overrides
        // them.
        const Values values = withDefaults(given, valuesOn(root));
        root.rewrite([&](auto, const std::string& text) { return filled(text, values); });
        for (const xml::Element element : root.subtree()) {
            if (element.name() == "image") include(element, file.parent_path(), values, depth);
        }
        // Swapped after the includes are in, so this recolouring reaches them too, on top of their
        // own. Values are filled before, so an <image> can take its href or recolouring from them.
        swapColours(root, recolour);
        return document;
    }

private:
    // The <image> becomes a group, so that its transform, opacity and clip path still hold.
    void include(xml::Element image, const fs::path& folder, const Values& values, int depth) {
        const fs::path file = (folder / image.get("href")).lexically_normal();
        // The element's own values win, and those of the surrounding drawing fill the gaps.
        const xml::Document included = load(file, withDefaults(valuesForInclude(image), values),
                                            parseRecolour(image.get("data-recolour")), depth + 1);
        // The counter runs over the whole picture, so one file included twice gets two prefixes.
        // Nested drawings are numbered first and then prefixed again from outside, as in
        // "i2-i1-a".
        prefixNames(included.root(), fmt::format("i{}-", ++includes_));

        const xml::Element barrier = image.appendNew("g");
        barrier.set("style", kInitialStyle);
        const xml::Element inner = barrier.appendCopyOf(included.root());
        const engine::Box viewBox = viewBoxOf(inner, file);
        // The view box gives the default size, which a width or height on the <image> then
        // overrides.
        inner.set("width", fmt::format("{}", viewBox.width()));
        inner.set("height", fmt::format("{}", viewBox.height()));
        for (const char* name : {"x", "y", "width", "height", "preserveAspectRatio"}) {
            if (const auto value = image.get(name); !value.empty()) inner.set(name, value);
            image.unset(name);
        }
        image.unset("href");
        image.rename("g");
    }

    void swapColours(xml::Element root, const Recolour& recolour) const {
        if (recolour.empty()) return;
        const ColourSwap swap(recolour, palettes_);
        root.rewrite([&](std::string_view name, const std::string& text) {
            // A link such as "#fade" would otherwise read as a colour.
            return name == "href" || name == "text" ? text : swap.applyTo(text);
        });
    }

    const Palettes& palettes_;
    int includes_ = 0;
};

}  // namespace

Drawing compose(const Picture& picture, const Palettes& palettes) {
    const auto document =
        Composer(palettes).load(picture.source, valuesFor(picture), picture.recolour);
    const xml::Element root = document.root();
    // Without a size of its own the root fills the viewport it is rendered into, which is the view
    // box returned here.
    root.unset("width");
    root.unset("height");
    return {document.text(), viewBoxOf(root, picture.source)};
}

}  // namespace bake
