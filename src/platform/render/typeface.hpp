// One font file of the resource folder.
#pragma once

#include <SDL_ttf.h>

#include <string>

#include "platform/render/coverage.hpp"
#include "platform/sdl/handles.hpp"

namespace platform {

/// A text's letters before they are painted: the shapes that take the text's colour, and the
/// letters that bring colours of their own (emoji), which stay empty until one comes.
struct LetterPage {
    explicit LetterPage(PixelSize size) : shapes(size) {}

    Coverage shapes;
    Pixels colours;
};

class Typeface {
public:
    explicit Typeface(std::string fileBytes);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool isLoaded() const { return ruler_ && pen_; }
    bool has(char32_t letter) const;
    /// In ems, so it holds for every size.
    double widthOf(const std::string& text) const;
    /// Writes the text on the page; `origin` is the start of its baseline.
    void write(LetterPage& page, const std::string& text, int emPixels, SDL_Point origin);

private:
    using Font = Owned<TTF_Font, TTF_CloseFont>;

    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    Font open(int emPixels) const;
    double fixedEm() const;
    void writeInColour(LetterPage& page, const std::string& text, int emPixels, SDL_Point origin);

    Library library_;
    std::string bytes_;
    /// Measuring has a font of its own, as a change of size makes a font forget its letters.
    Font ruler_;
    Font pen_;
    /// Pixels to the em of a bitmap font, which has one size only; 0 for a font that scales.
    double fixedEm_ = 0;
};

}  // namespace platform
