/*
 * Turns a recolour list into a table from old colour to new, then replaces colours in a drawing's
 * text by looking each one up. Keys are in one canonical spelling, while replacements go in as
 * they were written.
 */
#include "bake/colours.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace bake {
namespace {

// "#FA0" and "#ffaa00" are one colour.
std::string canonical(std::string_view colour) {
    const std::size_t repeats = colour.size() == 4 ? 2 : 1;
    std::string result = "#";
    for (const unsigned char digit : colour.substr(1)) {
        result.append(repeats, static_cast<char>(std::tolower(digit)));
    }
    return result;
}

std::vector<std::string> tonesOf(const std::string& name, const Palettes& palettes) {
    if (name.starts_with('#')) return {name};
    const auto found = palettes.find(name);
    if (found == palettes.end()) throw std::runtime_error("unknown palette \"" + name + '"');
    return found->second;
}

}  // namespace

ColourSwap::ColourSwap(const Recolour& recolour, const Palettes& palettes) {
    // '#' sorts before letters, so a single colour comes first and holds over its palette.
    for (const auto& [from, to] : recolour) {
        const auto oldTones = tonesOf(from, palettes);
        const auto newTones = tonesOf(to, palettes);
        // Tones pair up by position as far as the shorter side goes: three tones against a single
        // colour change only the first. emplace keeps an earlier entry for the same colour.
        for (std::size_t i = 0; i < std::min(oldTones.size(), newTones.size()); ++i) {
            replacements_.emplace(canonical(oldTones[i]), newTones[i]);
        }
    }
}

std::string ColourSwap::applyTo(std::string_view text) const {
    std::string result;
    for (auto start = text.find('#'); start != text.npos; start = text.find('#')) {
        result += text.substr(0, start);
        const auto end = text.find_first_not_of("0123456789abcdefABCDEF", start + 1);
        const auto colour = text.substr(start, end - start);
        const auto found = replacements_.find(canonical(colour));
        // In "url(#fade)" the hex digits are an id and not a colour, so the link stays as it is.
        const bool isLink = result.ends_with("url(");
        result += found == replacements_.end() || isLink ? colour : found->second;
        text.remove_prefix(start + colour.size());
    }
    return result += text;
}

}  // namespace bake
