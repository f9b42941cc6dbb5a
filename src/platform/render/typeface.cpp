#include "platform/render/typeface.hpp"

#include <cmath>
#include <utility>

#include "platform/render/picture_file.hpp"

namespace platform {
namespace {

constexpr int kRulerEm = 256;

// A bitmap font tells only its line's height, which colour emoji fonts make 1.17 em (Noto Color
// Emoji: 128 pixels at 109 pixels to the em).
constexpr double kBitmapLineEms = 1.17;

int whole(double length) {
    return static_cast<int>(std::lround(length));
}

}  // namespace

Typeface::Typeface(std::string fileBytes)
    : bytes_(std::move(fileBytes)), ruler_(open(kRulerEm)), pen_(open(kRulerEm / 2)) {
    fixedEm_ = fixedEm();
}

Typeface::Font Typeface::open(int emPixels) const {
    if (bytes_.empty()) return nullptr;
    Font font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())),
                             SDL_TRUE, emPixels));
    // Hinting would make a text's width depend on the window's size.
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// Asked for two sizes, a bitmap font gives its one size twice.
double Typeface::fixedEm() const {
    if (!isLoaded() || TTF_FontHeight(ruler_.get()) != TTF_FontHeight(pen_.get())) return 0;
    return TTF_FontHeight(ruler_.get()) / kBitmapLineEms;
}

bool Typeface::has(char32_t letter) const {
    return TTF_GlyphIsProvided32(ruler_.get(), letter);
}

double Typeface::widthOf(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(ruler_.get(), text.c_str(), &width, nullptr);
    return static_cast<double>(width) / (fixedEm_ > 0 ? fixedEm_ : kRulerEm);
}

void Typeface::write(LetterPage& page, const std::string& text, int emPixels, SDL_Point origin) {
    if (fixedEm_ > 0) return writeInColour(page, text, emPixels, origin);
    TTF_SetFontSize(pen_.get(), emPixels);
    const Surface letters(TTF_RenderUTF8_Blended(pen_.get(), text.c_str(), {255, 255, 255, 255}));
    if (letters) page.shapes.add(*letters, {origin.x, origin.y - TTF_FontAscent(pen_.get())});
}

// Bitmap letters are drawn at their one size and then scaled to the text's.
void Typeface::writeInColour(LetterPage& page, const std::string& text, int emPixels,
                             SDL_Point origin) {
    const Surface letters(TTF_RenderUTF8_Blended(pen_.get(), text.c_str(), {255, 255, 255, 255}));
    if (!letters) return;
    const double scale = emPixels / fixedEm_;
    const Pixels drawn =
        pixelsOf(*letters).resized({whole(letters->w * scale), whole(letters->h * scale)});
    if (page.colours.isEmpty()) page.colours = Pixels(page.shapes.size());
    page.colours.cover(drawn, {origin.x, origin.y - whole(TTF_FontAscent(pen_.get()) * scale)});
}

}  // namespace platform
