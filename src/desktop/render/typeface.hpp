// One font file of the resource folder.
#pragma once

#include <SDL_ttf.h>

#include <string>

#include "desktop/sdl/handles.hpp"

namespace desktop {

class Typeface {
public:
    /// Letters as the alpha of a surface, whose `origin` is the start of their baseline.
    struct Letters {
        Surface surface;
        SDL_Point origin{};
    };

    explicit Typeface(std::string fileBytes);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool isLoaded() const { return ruler_ && pen_; }
    bool has(char32_t letter) const;
    /// In ems, so it holds for every size.
    double widthOf(const std::string& text) const;
    /// With an `outline`, only the stroke that reaches so many pixels from the letters' edges.
    Letters draw(const std::string& text, int emPixels, int outline);

private:
    using Font = Owned<TTF_Font, TTF_CloseFont>;

    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    Font open() const;

    Library library_;
    std::string bytes_;
    /// Measuring has a font of its own, as a change of size makes a font forget its letters.
    Font ruler_;
    Font pen_;
};

}  // namespace desktop
