#include "platform/sdl/window.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

constexpr PixelSize kDefaultSize{500, 800};
constexpr int kTitleBarRoom = 48;
// Also stands in where a display does not tell its rate.
constexpr int kLeastRefreshRate = 60;

PixelSize defaultSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDefaultSize;
    const int height = std::clamp(desktop.h - kTitleBarRoom, 160, kDefaultSize.height) / 8 * 8;
    return {height * kDefaultSize.width / kDefaultSize.height, height};
}

// Without a display SDL falls back to drivers that show nothing, unless it is told which to try.
constexpr const char* kDesktopDrivers = "x11,wayland";

// Where OpenGL draws on the processor under X, showing a picture copies it out to the display, and
// the window's own copy stays as it was drawn. Elsewhere it may be one of several, or lost.
bool keepsPictureWhenShown() {
    constexpr int kRendererAccelerated = 0x8186;
    using QueryRenderer = int (*)(int attribute, unsigned int* value);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return false;
    const auto query = reinterpret_cast<QueryRenderer>(
        SDL_GL_GetProcAddress("glXQueryCurrentRendererIntegerMESA"));
    unsigned int isAccelerated = 1;
    return query && query(kRendererAccelerated, &isAccelerated) && !isAccelerated;
}

}  // namespace

Window Window::onDesktop(std::optional<PixelSize> size) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, kDesktopDrivers);
    SDL_SetHint(SDL_HINT_APP_NAME, "Quillop");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return Window(size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Window Window::inPage() {
    // SDL follows the canvas's size in the page, since a resizable window there takes its size.
    return Window(kDefaultSize, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Window Window::offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return Window(PixelSize{16, 16}, SDL_WINDOW_HIDDEN);
}

Window::Window(std::optional<PixelSize> size, Uint32 flags) {
    if (!video_.isRunning()) throw SdlError("There is no display to open a window on");
    const auto [width, height] = size ? *size : defaultSize();
    window_.reset(SDL_CreateWindow("Quillop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags | SDL_WINDOW_OPENGL));
    if (!window_) throw SdlError("The window cannot be opened");
    // SDL's software renderer has no premultiplied alpha.
    renderer_.reset(SDL_CreateRenderer(
        window_.get(), -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) throw SdlError("OpenGL is not available");
    keepsPicture_ = keepsPictureWhenShown();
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

engine::Duration Window::refreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return engine::Duration(std::chrono::seconds(1)) /
           std::max(mode.refresh_rate, kLeastRefreshRate);
}

void Window::setIcon(const std::filesystem::path& picture) {
    if (const Surface icon{IMG_Load(picture.c_str())}) SDL_SetWindowIcon(window_.get(), icon.get());
}

}  // namespace platform
