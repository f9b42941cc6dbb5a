#include "platform/render/typeface.hpp"

#include <utility>

namespace platform {
namespace {

constexpr int kRulerEm = 256;

}  // namespace

Typeface::Typeface(std::string fileBytes)
    : bytes_(std::move(fileBytes)), ruler_(open()), pen_(open()) {}

Typeface::Font Typeface::open() const {
    if (bytes_.empty()) return nullptr;
    Font font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())),
                             SDL_TRUE, kRulerEm));
    // Hinting would make a text's width depend on the window's size.
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

bool Typeface::has(char32_t letter) const {
    return TTF_GlyphIsProvided32(ruler_.get(), letter);
}

double Typeface::widthOf(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(ruler_.get(), text.c_str(), &width, nullptr);
    return static_cast<double>(width) / kRulerEm;
}

void Typeface::write(Coverage& page, const std::string& text, int emPixels, SDL_Point origin) {
    TTF_SetFontSize(pen_.get(), emPixels);
    const Surface letters(TTF_RenderUTF8_Blended(pen_.get(), text.c_str(), {255, 255, 255, 255}));
    if (letters) page.add(*letters, {origin.x, origin.y - TTF_FontAscent(pen_.get())});
}

}  // namespace platform
