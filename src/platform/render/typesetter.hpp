// Breaks texts into lines, measures them and draws them. It needs no window. A font whose file is
// still on its way (in a browser) stands aside until it is here.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/device/device.hpp"
#include "platform/render/pixels.hpp"
#include "platform/render/typeface.hpp"

namespace platform {

class Typesetter : public engine::Fonts {
public:
    Typesetter(engine::Files& files, engine::Log& log) : files_(files), log_(log) {}

    engine::Size measure(std::string_view text, const engine::TextStyle& style) override;
    /// A letter that only a font on its way might have is not refused: the fonts come soon after
    /// the first screen, long before anyone types.
    bool canDraw(char32_t letter, const engine::TextStyle& style) override;
    /// The text in the middle of a clear picture, at `scale` pixels to a unit of its style.
    Pixels draw(const engine::TextLook& look, engine::Vec2 scale);
    /// Whether the last text drawn went without a font that was on its way.
    bool lackedAFont() const { return lackedAFont_; }
    /// True once after a font that a text went without has arrived: such texts must be set again.
    bool takeFontArrival();

private:
    /// Neighbouring letters that come from one typeface. Widths are in ems.
    struct Run {
        Typeface* typeface = nullptr;
        std::string text;
        double width = 0;
    };

    struct Line {
        std::vector<Run> runs;
        double width = 0;
    };

    std::vector<Line> breakIntoLines(std::string_view text, const engine::TextStyle& style);
    std::size_t lettersThatFit(std::u32string_view paragraph, const engine::TextStyle& style);
    Line setLine(std::u32string_view letters, const std::string& font);
    /// The first typeface that has the letter, or none. `next` is the letter after it.
    Typeface* typefaceFor(char32_t letter, char32_t next, const std::string& font);
    Typeface& typeface(std::string_view font);
    bool isArriving(std::string_view font);

    static engine::Size emSizeOf(const std::vector<Line>& lines);
    static void write(LetterPage& page, const std::vector<Line>& lines, int em);

    engine::Files& files_;
    engine::Log& log_;
    std::map<std::string, Typeface, std::less<>> typefaces_;
    /// Stands for a font that is on its way, which has no letters.
    Typeface absent_{""};
    /// The fonts that texts went without.
    std::set<std::string, std::less<>> awaited_;
    bool lackedAFont_ = false;
};

}  // namespace platform
