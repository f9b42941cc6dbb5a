#include "engine/native/letters.hpp"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Letters that lean on the one before: combining marks of the scripts players type names in,
// the variation selectors, emoji modifiers (skin tones) and the tags of a subdivision's flag.
constexpr Range kLeaning[] = {
    {0x0300, 0x036f}, {0x0483, 0x0489}, {0x0591, 0x05bd},   {0x05bf, 0x05c7},   {0x0610, 0x061a},
    {0x064b, 0x065f}, {0x0670, 0x0670}, {0x06d6, 0x06ed},   {0x0900, 0x0903},   {0x093a, 0x094f},
    {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0e31, 0x0e31},   {0x0e34, 0x0e3a},   {0x0e47, 0x0e4e},
    {0x1ab0, 0x1aff}, {0x1dc0, 0x1dff}, {0x200c, 0x200c},   {0x20d0, 0x20ff},   {0x3099, 0x309a},
    {0xfe00, 0xfe0f}, {0xfe20, 0xfe2f}, {0x1f3fb, 0x1f3ff}, {0xe0020, 0xe007f}, {0xe0100, 0xe01ef},
};

// Pictures that a zero-width joiner binds into one: the emoji blocks and the older symbols that
// emoji sequences join (the heart, the female and male signs, the rainbow's flag and so on).
constexpr Range kPictures[] = {
    {0x00a9, 0x00a9}, {0x00ae, 0x00ae}, {0x203c, 0x203c}, {0x2049, 0x2049},
    {0x2122, 0x2122}, {0x2139, 0x2139}, {0x2194, 0x21ff}, {0x2300, 0x23ff},
    {0x24c2, 0x24c2}, {0x25aa, 0x27bf}, {0x2934, 0x2935}, {0x2b00, 0x2bff},
    {0x3030, 0x3030}, {0x303d, 0x303d}, {0x3297, 0x3299}, {0x1f000, 0x1faff},
};

constexpr char32_t kJoiner = 0x200d;

bool isIn(char32_t letter, const auto& ranges) {
    return std::any_of(std::begin(ranges), std::end(ranges), [letter](const Range& range) {
        return range.first <= letter && letter <= range.last;
    });
}

bool isRegionalIndicator(char32_t letter) {
    return letter >= 0x1f1e6 && letter <= 0x1f1ff;
}

/// The end of the letter that starts at `from`, which begins one.
std::size_t endOfLetter(std::string_view text, std::size_t from) {
    auto at = text.begin() + static_cast<std::ptrdiff_t>(from);
    const char32_t first = utf8::next(at, text.end());
    bool isPicture = isIn(first, kPictures);
    bool takesIndicator = isRegionalIndicator(first);
    bool joins = false;
    while (at != text.end()) {
        auto next = at;
        const char32_t letter = utf8::next(next, text.end());
        const bool belongs = letter == kJoiner || isIn(letter, kLeaning) ||
                             (takesIndicator && isRegionalIndicator(letter)) ||
                             (joins && isPicture && isIn(letter, kPictures));
        if (!belongs) break;
        joins = letter == kJoiner;
        takesIndicator = false;
        at = next;
    }
    return static_cast<std::size_t>(at - text.begin());
}

}  // namespace

// From the start each time: a flag's halves pair off from the first, and a name is short.
std::size_t letterBefore(std::string_view text, std::size_t byte) {
    std::size_t start = 0;
    for (std::size_t end = 0; end < byte && end < text.size(); end = endOfLetter(text, end)) {
        start = end;
    }
    return start;
}

std::size_t letterAfter(std::string_view text, std::size_t byte) {
    std::size_t end = 0;
    while (end <= byte && end < text.size()) end = endOfLetter(text, end);
    return end;
}

}  // namespace engine
