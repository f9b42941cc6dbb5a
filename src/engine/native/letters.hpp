// Where one letter, as a reader sees it, begins and ends in UTF-8 text: a flag's two regional
// indicators, a family joined by zero-width joiners, a skin tone, an emoji's presentation
// selector or an accent typed as a combining mark all belong to the letter before them, so the
// caret never stops inside one and Backspace never leaves half of one behind.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The start of the letter that ends at or spans `byte`; 0 at the start.
std::size_t letterBefore(std::string_view text, std::size_t byte);
/// The end of the letter that starts at or spans `byte`; the text's size at its end.
std::size_t letterAfter(std::string_view text, std::size_t byte);

}  // namespace engine
