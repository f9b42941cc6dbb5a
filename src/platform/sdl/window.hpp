// A window with SDL's hardware renderer.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/time.hpp"
#include "platform/sdl/handles.hpp"
#include "platform/sdl/pixel_size.hpp"

namespace platform {

class Window {
public:
    /// A resizable window on the player's desktop. Throws when there is no display.
    static Window onDesktop(std::optional<PixelSize> size);
    /// The page's canvas, which its style sheet sizes, drawn at the device's pixel ratio.
    static Window inPage();
    /// A window that nobody sees, for drawing into pictures. It needs no display.
    static Window offscreen();

    SDL_Window& handle() { return *window_; }
    SDL_Renderer& renderer() { return *renderer_; }
    /// In real pixels, of which a HiDPI desktop has several to a window unit.
    PixelSize pixelSize() const;
    /// In the units of mouse positions.
    PixelSize size() const;
    /// The time between two pictures of the display that it is on.
    engine::Duration refreshPeriod() const;
    /// Whether what was drawn into the window is still there after it is shown, so that the next
    /// picture need only draw what has changed.
    bool keepsPicture() const { return keepsPicture_; }
    void setIcon(const std::filesystem::path& picture);

private:
    Window(std::optional<PixelSize> size, Uint32 flags);

    Subsystem video_{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    bool keepsPicture_ = false;
};

}  // namespace platform
