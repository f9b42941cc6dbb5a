/*
 * Shows a small red and blue picture in a window of another shape and reads back the colours that
 * fill the bands beside it. Each case renders the content to one texture, makes a second as the
 * screen, draws the bands there and samples a point on either side. Drawing and reading both act
 * on the renderer's current target, so the screen has to be made last.
 */
#include "platform/render/bands.hpp"

#include <gmock/gmock.h>

#include "platform/render/picture_file.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/window.hpp"

namespace platform {
namespace {

struct Case {
    const char* shape;
    // In the wide window the content covers x from 100 to 200, so x = 20 lies in the band beside
    // its red left half and x = 280 beside the blue one. In the tall one red is the lower half,
    // hence y = 280.
    PixelSize window;
    /// Of the content, which is red on this side and blue on the other.
    SDL_Rect red;
    /// In the bands: one beside the red edge and one beside the blue.
    SDL_Point besideRed;
    SDL_Point besideBlue;
};

// GoogleTest calls this to name the case in a failure, in place of dumping its bytes.
void PrintTo(const Case& shape, std::ostream* out) {
    *out << shape.shape;
}

// The content is 100 by 100 and shows in the middle.
const Case kCases[] = {
    {"wide", {300, 100}, {0, 0, 50, 100}, {20, 50}, {280, 50}},
    {"tall", {100, 300}, {0, 50, 100, 50}, {50, 280}, {50, 20}},
};

class BandsTest : public testing::TestWithParam<Case> {
protected:
    Texture target(PixelSize size) {
        Texture texture(SDL_CreateTexture(&window.renderer(), kPixelFormat,
                                          SDL_TEXTUREACCESS_TARGET, size.width, size.height));
        // Leaves the new texture as the current target; content() and pixelAt() rely on that.
        SDL_SetRenderTarget(&window.renderer(), texture.get());
        return texture;
    }

    Texture content(const SDL_Rect& red) {
        Texture texture = target({100, 100});
        SDL_SetRenderDrawColor(&window.renderer(), 0, 0, 255, 255);
        SDL_RenderClear(&window.renderer());
        SDL_SetRenderDrawColor(&window.renderer(), 255, 0, 0, 255);
        SDL_RenderFillRect(&window.renderer(), &red);
        return texture;
    }

    SDL_Color pixelAt(SDL_Point point) {
        Uint32 pixel = 0;
        const SDL_Rect one{point.x, point.y, 1, 1};
        SDL_RenderReadPixels(&window.renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        // ARGB8888 packs red, green and blue at bits 16, 8 and 0. Alpha isn't read, just set to
        // 255.
        return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), 255};
    }

    Window window = Window::offscreen();
    Bands bands{window.renderer()};
};

TEST_P(BandsTest, CarryOnTheColoursOfTheEdgeBesideThem) {
    const Case& shape = GetParam();
    const Texture shown = content(shape.red);
    const Texture screen = target(shape.window);
    bands.draw(*shown, letterbox({100, 100}, shape.window), shape.window);

    const SDL_Color red = pixelAt(shape.besideRed);
    const SDL_Color blue = pixelAt(shape.besideBlue);
    // The limits are loose, so a band may blend or shade the edge's colour as long as the right
    // one dominates.
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.b, 120);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 120);
}

// The shape becomes the end of the test's name, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Windows, BandsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.shape); });

}  // namespace
}  // namespace platform
