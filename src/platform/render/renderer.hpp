// Draws the engine's frames, into the window or into a picture.
#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/render/bands.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/picture_loader.hpp"
#include "platform/render/typesetter.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/window.hpp"

namespace platform {

class Renderer {
public:
    Renderer(Window& window, engine::Files& files, engine::Log& log);

    engine::Fonts& fonts() { return typesetter_; }

    /// Loads the pictures and sets the texts that showing the frame would need, and draws nothing.
    void prepare(const engine::Frame& frame);
    /// For a frame whose picture has not changed: where the build has no threads, uses its time
    /// to decode some of the pictures that the last frames may soon show.
    void decodeUpcoming() { pictures_.decodeUpcoming(); }
    /// While the player touches the screen: no frame's time goes to decoding ahead.
    void holdReadAhead(bool isHeld) { pictures_.holdReadAhead(isHeld); }
    /// Shows the frame in the window, letterboxed.
    void present(const engine::Frame& frame);
    /// The frame stretched to this size. The window is left as it is.
    Pixels capture(const engine::Frame& frame, PixelSize size);
    /// The pictures that showing the frame in the window needs. They name its files, so they last
    /// as long as the frame.
    std::vector<PictureRequest> picturesShown(const engine::Frame& frame) const;
    /// Keeps a picture decoded before the renderer was there, by `PictureLoader::decodeAlone`.
    void adopt(const PictureRequest& request, const Cutout& cutout) {
        pictures_.adopt(request, cutout);
    }

private:
    /// Returns the areas of the canvas that changed.
    std::vector<SDL_Rect> paint(Canvas& canvas, const engine::Frame& frame);
    std::vector<Mesh> meshesOf(const engine::Frame& frame, PixelSize size);
    void preparePictures(const engine::Frame& frame, const engine::Transform& view);
    static std::vector<PictureRequest> picturesShown(const engine::Frame& frame,
                                                     const engine::Transform& view);
    Mesh meshOf(const engine::Drawing& drawing, const engine::Transform& view);
    Mesh textMesh(const engine::TextLook& look, const Placement& placement, double alpha);

    Window& window_;
    SpriteCache sprites_;
    PictureLoader pictures_;
    Typesetter typesetter_;
    std::optional<Canvas> screen_;
    /// The window's size when it was last shown.
    PixelSize shownSize_;
    Bands bands_;
    /// The keys of the texts that were set without a font that was on its way.
    std::unordered_set<std::string> textsLackingFonts_;
};

}  // namespace platform
