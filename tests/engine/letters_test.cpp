/*
 * Walks a caret through UTF-8 text in both directions and checks that it stops at the edges of
 * what a reader sees as one letter. One helper cuts a text into letters from the start, the other
 * from the end, and both must give the same list.
 */
#include "engine/native/letters.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace engine {
namespace {

/// The letters of the text as the caret walks over them forwards, and as it walks back.
std::vector<std::string> lettersForwards(std::string_view text) {
    std::vector<std::string> letters;
    // The loop ends only because each step moves the caret on.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = letterAfter(text, at);
        letters.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return letters;
}

std::vector<std::string> lettersBackwards(std::string_view text) {
    std::vector<std::string> letters;
    for (std::size_t at = text.size(); at > 0;) {
        const std::size_t start = letterBefore(text, at);
        letters.insert(letters.begin(), std::string(text.substr(start, at - start)));
        at = start;
    }
    return letters;
}

struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> letters;
};

TEST(Letters, AFlagAJoinedEmojiAndAnAccentAreEachOneLetterBothWays) {
    // Five flag halves in a row pair off from the left and leave the fifth alone. A step back from
    // the end therefore depends on how many halves stand before it.
    const Case cases[] = {
        {"plain and two-byte letters", "Zoë", {"Z", "o", "ë"}},
        {"a flag", "a🇫🇷b", {"a", "🇫🇷", "b"}},
        {"flags side by side pair off from the first", "🇫🇷🇩🇪🇮", {"🇫🇷", "🇩🇪", "🇮"}},
        {"a joined emoji", "👨‍🍳!", {"👨‍🍳", "!"}},
        {"a family of four", "👨‍👩‍👧‍👦", {"👨‍👩‍👧‍👦"}},
        {"a skin tone", "👋🏽👋", {"👋🏽", "👋"}},
        {"a heart with its emoji selector", "❤️x", {"❤️", "x"}},
        {"a rainbow flag", "🏳️‍🌈", {"🏳️‍🌈"}},
        {"a keycap", "1️⃣2", {"1️⃣", "2"}},
        {"combining accents", "e\u0301a\u0308\u0304", {"e\u0301", "a\u0308\u0304"}},
        {"a voiced kana mark", "\u304b\u3099\u3042", {"\u304b\u3099", "\u3042"}},
        {"a joiner between letters joins nothing", "a\u200db", {"a\u200d", "b"}},
        {"a subdivision's flag",
         "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F.",
         {"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", "."}},
        {"a lone chick", "🐣", {"🐣"}},
    };
    for (const auto& [what, text, letters] : cases) {
        EXPECT_EQ(lettersForwards(text), letters) << what;
        EXPECT_EQ(lettersBackwards(text), letters) << what;
    }
}

TEST(Letters, ACaretInsideALetterMovesToItsEdges) {
    const std::string text = "a🇫🇷b";  // the flag's second half starts at byte 5
    // The flag fills bytes 1 to 8 in two halves of four bytes, and b is byte 9. From the middle
    // the caret goes to 1 or 9.
    EXPECT_EQ(letterBefore(text, 5), 1u);
    EXPECT_EQ(letterAfter(text, 5), 9u);
    EXPECT_EQ(letterBefore(text, 0), 0u);
    EXPECT_EQ(letterAfter(text, text.size()), text.size());
}

}  // namespace
}  // namespace engine
