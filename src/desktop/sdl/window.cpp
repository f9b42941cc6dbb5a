/*
 * Opens an SDL window with an accelerated renderer on top of OpenGL, either visible on the desktop
 * or hidden. Both factories set their SDL hints before they construct the window, because SDL
 * reads the driver hint when its video part starts. The constructor then goes from display to
 * window to renderer, and throws an SdlError at the first step that fails.
 */
#include "desktop/sdl/window.hpp"

#include <algorithm>

namespace desktop {
namespace {

constexpr PixelSize kDefaultSize{500, 800};
constexpr int kTitleBarRoom = 48;

PixelSize defaultSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDefaultSize;
    // The height is cut to a multiple of 8 so that the 5:8 shape gives a whole width: a usable
    // height of 700 leaves 652, which becomes 648, and the width is 405.
    const int height = std::clamp(desktop.h - kTitleBarRoom, 160, kDefaultSize.height) / 8 * 8;
    return {height * kDefaultSize.width / kDefaultSize.height, height};
}

// Without a display SDL falls back to drivers that show nothing, unless it is told which to try.
constexpr const char* kDesktopDrivers = "x11,wayland";

}  // namespace

Window Window::onDesktop(std::optional<PixelSize> size) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, kDesktopDrivers);
    return Window(size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Window Window::offscreen() {
    // Override priority beats an SDL_VIDEODRIVER variable in the environment, which the plain hint
    // in onDesktop() gives way to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return Window(PixelSize{16, 16}, SDL_WINDOW_HIDDEN);
}

Window::Window(std::optional<PixelSize> size, Uint32 flags) {
    if (!video_.isRunning()) throw SdlError("there is no display to open a window on");
    const auto [width, height] = size ? *size : defaultSize();
    window_.reset(SDL_CreateWindow("Quillop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags | SDL_WINDOW_OPENGL));
    if (!window_) throw SdlError("the window cannot be opened");
    // SDL's software renderer has no premultiplied alpha.
    renderer_.reset(SDL_CreateRenderer(
        window_.get(), -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) throw SdlError("OpenGL is not available");
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(window_.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

}  // namespace desktop
