/*
 * Turns UTF-8 text into lines of runs, where a run is a stretch of letters from one typeface, and
 * derives a size or a picture from them. Measuring and drawing share the same line breaking, which
 * works in ems, so both get the same lines at whatever scale. Typefaces are opened when a letter
 * first needs them and then kept. A font still on its way is noted as awaited, so that texts set
 * without it can be set again later.
 */
#include "platform/render/typesetter.hpp"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/render/picture_file.hpp"

namespace platform {
namespace {

// In ems. The baseline lies so far below a line's middle that capitals and digits are centred.
constexpr double kLineHeight = 1.2;
constexpr double kBaselineDrop = 0.35;
// Room on each side for strokes that reach beyond the measured width and height.
constexpr double kOverhang = 0.3;

// Smaller letters are drawn large and shrunk, which spaces them more evenly than whole pixels do.
constexpr double kFineEm = 64;
// Caps each side of the finished picture, in pixels. The em is not reduced with it, so a longer
// text does not shrink to fit.
constexpr double kLargestPage = 4096;

// Letters that the font joins to the one before them into a single picture: the joiner, the
// variation selectors, skin tones and the tags of regional flags.
constexpr char32_t kJoiner = 0x200d;
constexpr char32_t kEmojiStyle = 0xfe0f;

// Kept apart from the other joining letters because a selector stays in its run even if the
// typeface has no glyph for it.
bool isSelector(char32_t letter) {
    return (letter >= 0xfe00 && letter <= 0xfe0f) || (letter >= 0xe0020 && letter <= 0xe007f);
}

// The letter after a joiner counts too: in man, joiner, woman, the joiner continues the man and
// the woman continues the joiner.
bool continuesCluster(char32_t letter, char32_t previous) {
    return previous == kJoiner || letter == kJoiner || isSelector(letter) ||
           (letter >= 0x1f3fb && letter <= 0x1f3ff);
}

/// Pictographs, and symbols that ask for their emoji form, come in colour where there is one.
bool wantsColour(char32_t letter, char32_t next) {
    // The heart U+2764 lies below the pictographs, so it is wanted in colour only when U+FE0F
    // follows it.
    return letter >= 0x1f000 || next == kEmojiStyle;
}

int whole(double length) {
    return static_cast<int>(std::lround(length));
}

std::string fileOf(std::string_view font) {
    return "assets/fonts/" + std::string(font) + ".ttf";
}

std::u32string lettersOf(std::string_view text) {
    std::string valid;
    // Malformed bytes become replacement characters first, as utf8to32 throws on them.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return utf8::utf8to32(valid);
}

}  // namespace

// The margins that drawing adds are not included. Two lines at size 20 are 2 * 1.2 * 20 = 48 high.
engine::Size Typesetter::measure(std::string_view text, const engine::TextStyle& style) {
    const engine::Size ems = emSizeOf(breakIntoLines(text, style));
    return {ems.width * style.size, ems.height * style.size};
}

Pixels Typesetter::draw(const engine::TextLook& look, engine::Vec2 scale) {
    // Breaking the lines looks up typefaces, which may set this again, so it must be cleared
    // before.
    lackedAFont_ = false;
    const engine::TextStyle& style = look.style;
    const std::vector<Line> lines = breakIntoLines(look.text, style);
    const engine::Vec2 shownEm = scale * style.size;
    // An em under one pixel gives an empty picture, which also keeps zero out of the divisions
    // below.
    if (std::min(shownEm.x, shownEm.y) < 1) return {};

    const double outlineEms = style.outlineWidth / style.size;
    const engine::Size block = emSizeOf(lines);
    const double margins = 2 * (kOverhang + outlineEms);
    const PixelSize size{whole(std::min((block.width + margins) * shownEm.x, kLargestPage)),
                         whole(std::min((block.height + margins) * shownEm.y, kLargestPage))};

    const double largerEm = std::max(shownEm.x, shownEm.y);
    // The page's em is 64 where that lies between one and three times the shown em: 10 becomes 30,
    // 40 becomes 64 and 100 stays 100.
    const int em = whole(std::clamp(kFineEm, largerEm, 3 * largerEm));
    LetterPage letters({whole(size.width * em / shownEm.x), whole(size.height * em / shownEm.y)});
    write(letters, lines, em);
    Pixels page(letters.shapes.size());
    if (outlineEms > 0) {
        // Works on a copy, since the coloured letters belong in the outline's shape but must not
        // be filled with the text's colour.
        Coverage shapes = letters.shapes;
        if (!letters.colours.isEmpty()) shapes.add(*surfaceOver(letters.colours), {0, 0});
        shapes.spread(whole(outlineEms * em)).paint(page, style.outline);
    }
    // Painted after the outline, which spreads under the letters as well as around them.
    letters.shapes.paint(page, style.color);
    if (!letters.colours.isEmpty()) page.cover(letters.colours, {0, 0});
    // Brings the page to the shown size, and stretches it where the two scales differ.
    return page.resized(size);
}

void Typesetter::write(LetterPage& page, const std::vector<Line>& lines, int em) {
    const PixelSize size = page.shapes.size();
    // The distance in ems from the page's middle to the first line's: 0 for one line, -0.6 for
    // two.
    const double firstMiddle = (kLineHeight - emSizeOf(lines).height) / 2;
    double y = size.height / 2.0 + (firstMiddle + kBaselineDrop) * em;
    for (const Line& line : lines) {
        double x = (size.width - line.width * em) / 2;
        for (const Run& run : line.runs) {
            // Rounded only here, so that rounding errors do not add up from run to run.
            run.typeface->write(page, run.text, em, {whole(x), whole(y)});
            x += run.width * em;
        }
        y += kLineHeight * em;
    }
}

// Needs at least one line, which breakIntoLines provides even for an empty text.
engine::Size Typesetter::emSizeOf(const std::vector<Line>& lines) {
    const auto widest = std::max_element(
        lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.width < b.width; });
    return {widest->width, kLineHeight * lines.size()};
}

std::vector<Typesetter::Line> Typesetter::breakIntoLines(std::string_view text,
                                                         const engine::TextStyle& style) {
    const std::u32string letters = lettersOf(text);
    std::u32string_view rest = letters;
    std::vector<Line> lines;
    while (true) {
        // A paragraph ends at the next line break, or at the end of the text if there is none.
        const std::size_t count = lettersThatFit(rest.substr(0, rest.find(U'\n')), style);
        lines.push_back(setLine(rest.substr(0, count), style.font));
        if (count == rest.size()) return lines;
        // The one space or line break at the cut is dropped, while a letter where a word was
        // broken starts the next line. A text that ends in a line break gets an empty last line.
        const bool endsAtGap = rest[count] == U' ' || rest[count] == U'\n';
        rest.remove_prefix(endsAtGap ? count + 1 : count);
    }
}

std::size_t Typesetter::lettersThatFit(std::u32string_view paragraph,
                                       const engine::TextStyle& style) {
    const auto fits = [&](std::size_t count) {
        return setLine(paragraph.substr(0, count), style.font).width * style.size <=
               style.wrapWidth;
    };
    // A wrap width of zero or less means that lines break only at line breaks.
    if (style.wrapWidth <= 0 || fits(paragraph.size())) return paragraph.size();

    std::size_t count = 0;
    // Searching from 1 keeps a leading space from giving an empty line. In "aa bb cc" the gaps are
    // 2 and 5, and the last one that fits wins.
    for (auto gap = paragraph.find(U' ', 1); gap != paragraph.npos && fits(gap);
         gap = paragraph.find(U' ', gap + 1)) {
        count = gap;
    }
    if (count > 0) return count;
    // A word that is wider than the line is broken between two letters.
    for (count = 1; fits(count + 1);) ++count;
    return count;
}

Typesetter::Line Typesetter::setLine(std::u32string_view letters, const std::string& font) {
    Line line;
    for (std::size_t at = 0; at < letters.size(); ++at) {
        const char32_t letter = letters[at];
        // When this is set, an earlier letter exists, so reading the one before is within range.
        Typeface* const before = line.runs.empty() ? nullptr : line.runs.back().typeface;
        const bool joins = before && continuesCluster(letter, letters[at - 1]) &&
                           (isSelector(letter) || before->has(letter));
        Typeface* typeface =
            joins ? before
                  : typefaceFor(letter, at + 1 < letters.size() ? letters[at + 1] : 0, font);
        // Without even a fallback the letter is left out.
        if (!typeface) continue;
        if (typeface != before) line.runs.push_back({typeface});
        utf8::append(letter, line.runs.back().text);
    }
    // Runs are measured once complete, because joined letters need not be as wide as their sum.
    for (Run& run : line.runs) {
        run.width = run.typeface->widthOf(run.text);
        line.width += run.width;
    }
    return line;
}

bool Typesetter::canDraw(char32_t letter, const engine::TextStyle& style) {
    const Typeface* found = typefaceFor(letter, 0, style.font);
    // The fallback may be returned for a letter it lacks, so the letter is checked again.
    if (found && found->has(letter)) return true;
    return std::any_of(awaited_.begin(), awaited_.end(),
                       [&](const std::string& font) { return isArriving(font); });
}

bool Typesetter::takeFontArrival() {
    // Fonts no longer arriving leave the set, so each is reported once.
    const auto arrived =
        std::erase_if(awaited_, [&](const std::string& font) { return !isArriving(font); });
    return arrived > 0;
}

// A letter that no font has is drawn as the fallback's empty box.
Typeface* Typesetter::typefaceFor(char32_t letter, char32_t next, const std::string& font) {
    // The Japanese font last, as it is large and, in a browser, only fetched for a letter it has.
    const std::string_view inColour[] = {"Emoji", font, "Fallback", "Japanese"};
    const std::string_view plain[] = {font, "Fallback", "Emoji", "Japanese"};
    for (const std::string_view name : wantsColour(letter, next) ? inColour : plain) {
        // Later fonts are not opened once one has the letter.
        if (Typeface& found = typeface(name); found.isLoaded() && found.has(letter)) return &found;
    }
    Typeface& fallback = typeface("Fallback");
    return fallback.isLoaded() ? &fallback : nullptr;
}

Typeface& Typesetter::typeface(std::string_view font) {
    if (const auto found = typefaces_.find(font); found != typefaces_.end()) return found->second;
    auto bytes = files_.read(engine::Folder::resources, fileOf(font));
    // Not yet there is not missing: it is asked for again until it is.
    if (!bytes && isArriving(font)) {
        // Nothing is kept under the font's name, so the next lookup reads the file again.
        awaited_.emplace(font);
        lackedAFont_ = true;
        return absent_;
    }
    // A font that fails to load is kept too, so its error is logged once. Map entries do not move,
    // so the pointers in runs stay valid as fonts are added.
    Typeface& opened =
        typefaces_.emplace(std::string(font), std::move(bytes).value_or("")).first->second;
    if (!opened.isLoaded()) log_.error("Cannot load the font " + fileOf(font));
    return opened;
}

bool Typesetter::isArriving(std::string_view font) {
    return files_.isArriving(engine::Folder::resources, fileOf(font));
}

}  // namespace platform
