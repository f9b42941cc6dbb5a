#include "platform/render/typesetter.hpp"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {
namespace {

// In ems. The baseline lies so far below a line's middle that capitals and digits are centred.
constexpr double kLineHeight = 1.2;
constexpr double kBaselineDrop = 0.35;
constexpr double kOverhang = 0.3;

// Smaller letters are drawn large and shrunk, which spaces them more evenly than whole pixels do.
constexpr double kFineEm = 64;
constexpr double kLargestPage = 4096;

int whole(double length) {
    return static_cast<int>(std::lround(length));
}

std::u32string lettersOf(std::string_view text) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return utf8::utf8to32(valid);
}

}  // namespace

engine::Size Typesetter::measure(std::string_view text, const engine::TextStyle& style) {
    const engine::Size ems = emSizeOf(breakIntoLines(text, style));
    return {ems.width * style.size, ems.height * style.size};
}

Pixels Typesetter::draw(const engine::TextLook& look, engine::Vec2 scale) {
    const engine::TextStyle& style = look.style;
    const std::vector<Line> lines = breakIntoLines(look.text, style);
    const engine::Vec2 shownEm = scale * style.size;
    if (std::min(shownEm.x, shownEm.y) < 1) return {};

    const double outlineEms = style.outlineWidth / style.size;
    const engine::Size block = emSizeOf(lines);
    const double margins = 2 * (kOverhang + outlineEms);
    const PixelSize size{whole(std::min((block.width + margins) * shownEm.x, kLargestPage)),
                         whole(std::min((block.height + margins) * shownEm.y, kLargestPage))};

    const double largerEm = std::max(shownEm.x, shownEm.y);
    const int em = whole(std::clamp(kFineEm, largerEm, 3 * largerEm));
    Coverage letters({whole(size.width * em / shownEm.x), whole(size.height * em / shownEm.y)});
    write(letters, lines, em);
    Pixels page(letters.size());
    if (outlineEms > 0) letters.spread(whole(outlineEms * em)).paint(page, style.outline);
    letters.paint(page, style.color);
    return page.resized(size);
}

void Typesetter::write(Coverage& page, const std::vector<Line>& lines, int em) {
    const double firstMiddle = (kLineHeight - emSizeOf(lines).height) / 2;
    double y = page.size().height / 2.0 + (firstMiddle + kBaselineDrop) * em;
    for (const Line& line : lines) {
        double x = (page.size().width - line.width * em) / 2;
        for (const Run& run : line.runs) {
            run.typeface->write(page, run.text, em, {whole(x), whole(y)});
            x += run.width * em;
        }
        y += kLineHeight * em;
    }
}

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
        const std::size_t count = lettersThatFit(rest.substr(0, rest.find(U'\n')), style);
        lines.push_back(setLine(rest.substr(0, count), style.font));
        if (count == rest.size()) return lines;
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
    if (style.wrapWidth <= 0 || fits(paragraph.size())) return paragraph.size();

    std::size_t count = 0;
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
    for (const char32_t letter : letters) {
        Typeface* typeface = typefaceFor(letter, font);
        if (!typeface) continue;
        if (line.runs.empty() || line.runs.back().typeface != typeface) {
            line.runs.push_back({typeface});
        }
        utf8::append(letter, line.runs.back().text);
    }
    for (Run& run : line.runs) {
        run.width = run.typeface->widthOf(run.text);
        line.width += run.width;
    }
    return line;
}

Typeface* Typesetter::typefaceFor(char32_t letter, const std::string& font) {
    if (Typeface& own = typeface(font); own.isLoaded() && own.has(letter)) return &own;
    Typeface& fallback = typeface("Fallback");
    return fallback.isLoaded() ? &fallback : nullptr;
}

Typeface& Typesetter::typeface(const std::string& font) {
    if (const auto found = typefaces_.find(font); found != typefaces_.end()) return found->second;
    const std::string file = "assets/fonts/" + font + ".ttf";
    Typeface& opened =
        typefaces_.emplace(font, files_.read(engine::Folder::resources, file).value_or(""))
            .first->second;
    if (!opened.isLoaded()) log_.error("Cannot load the font " + file);
    return opened;
}

}  // namespace platform
