/*
 * Turns a frame of drawings into meshes and paints them on a canvas, which is then copied to the
 * window. Preparing, presenting and capturing all go through `meshesOf`, which has the frame's
 * pictures decoded first and then makes one mesh for each drawing, in order. Pictures and typeset
 * texts are sprites in one shared cache, trimmed after each painting. A text typeset without one
 * of its fonts is remembered by its key, to be typeset again once fonts arrive.
 */
#include "platform/render/renderer.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::Drawing;
using engine::Transform;
using engine::Vec2;

// Sprites may take as much memory as this many pictures of the whole canvas, within limits.
constexpr std::size_t kCachedScreens = 24;
constexpr std::size_t kSmallestCache = 32 << 20;
constexpr std::size_t kLargestCache = 256 << 20;
// A text that grows or shrinks is drawn again at every step of this ratio.
constexpr double kTextScaleStep = 1.01;

Placement placementOf(const Drawing& drawing, const Transform& view) {
    return {drawing.box, view * drawing.transform};
}

bool showsOnScreen(const Drawing& drawing) {
    const engine::Box shown = drawing.transform.boxAround(drawing.box).cutTo(drawing.clip);
    return shown.width() > 0 && shown.height() > 0;
}

/// The picture that the drawing needs, whether it shows or not.
std::optional<PictureRequest> requestFor(const Drawing& drawing, const Transform& view) {
    const engine::Size size = placementOf(drawing, view).pixelSize();
    if (const auto* picture = std::get_if<engine::PictureLook>(&drawing.look)) {
        return PictureRequest{picture->file, picture->source, size};
    }
    if (const auto* mask = std::get_if<engine::BeginMask>(&drawing.look)) {
        return PictureRequest{mask->file, std::nullopt, size};
    }
    return std::nullopt;
}

std::optional<PictureRequest> pictureOf(const Drawing& drawing, const Transform& view) {
    return showsOnScreen(drawing) ? requestFor(drawing, view) : std::nullopt;
}

Mesh::Role roleOf(const engine::Look& look) {
    if (std::holds_alternative<engine::BeginMask>(look)) return Mesh::Role::beginMask;
    return std::holds_alternative<engine::EndMask>(look) ? Mesh::Role::endMask
                                                         : Mesh::Role::drawing;
}

// A frame 1280 units wide on a canvas of 1920 pixels is scaled by 1.5. Each axis has its own
// factor, so a canvas of another shape stretches the frame.
Transform viewFor(const engine::Frame& frame, PixelSize size) {
    return {.a = size.width / frame.size.width, .d = size.height / frame.size.height};
}

// Rounds to the nearest power of 1.01, about half a percent off at most: 1.5 lies at step 40.75,
// so it becomes step 41, about 1.504. `scale` must be above zero for the logarithm.
double textScaleFor(double scale) {
    return std::pow(kTextScaleStep, std::round(std::log(scale) / std::log(kTextScaleStep)));
}

// Whatever changes the typeset pixels has to be part of the key, or a text would get another's
// sprite. Place and alpha stay out, so a moving or fading text keeps its sprite.
std::string keyOf(const engine::TextLook& look, Vec2 scale) {
    const engine::TextStyle& style = look.style;
    const auto rgb = [](engine::Color color) {
        return color.red << 16 | color.green << 8 | color.blue;
    };
    return fmt::format("text {} {} {} {} {} {} {} {} {}", scale.x, scale.y, style.font, style.size,
                       rgb(style.color), style.wrapWidth, style.outlineWidth, rgb(style.outline),
                       look.text);
}

}  // namespace

Renderer::Renderer(Window& window, engine::Files& files, engine::Log& log)
    : window_(window),
      sprites_(window.renderer()),
      pictures_(sprites_, files, log),
      typesetter_(files, log),
      bands_(window.renderer()) {}

void Renderer::prepare(const engine::Frame& frame) {
    const SDL_Rect area = letterbox(frame.size, window_.pixelSize());
    // The meshes are thrown away; what stays is the sprites in the cache, made for the size at
    // which `present` asks for them.
    meshesOf(frame, {area.w, area.h});
}

void Renderer::present(const engine::Frame& frame) {
    SDL_Renderer& renderer = window_.renderer();
    const PixelSize windowSize = window_.pixelSize();
    const SDL_Rect area = letterbox(frame.size, windowSize);
    const PixelSize size{area.w, area.h};
    const bool isNewCanvas = !screen_ || screen_->size() != size;
    if (isNewCanvas) screen_.emplace(renderer, size);
    const std::vector<SDL_Rect> changed = paint(*screen_, frame);

    // Copying the whole canvas costs as much as a busy frame where OpenGL runs on the processor,
    // so a window that keeps its picture gets only what changed. A frame that changed nothing is
    // shown again whole, as when the window has been uncovered; so are bands, which follow the
    // content's edges.
    const bool isWhole = !window_.keepsPicture() || isNewCanvas || changed.empty() ||
                         size != windowSize || windowSize != shownSize_;
    if (isWhole) {
        if (size != windowSize) bands_.draw(*screen_->texture(), area, windowSize);
        SDL_RenderCopy(&renderer, screen_->texture(), nullptr, &area);
    } else {
        for (const SDL_Rect& part : changed) {
            const SDL_Rect target{area.x + part.x, area.y + part.y, part.w, part.h};
            SDL_RenderCopy(&renderer, screen_->texture(), &part, &target);
        }
    }
    shownSize_ = windowSize;
    SDL_RenderPresent(&renderer);
}

// Paints on a canvas of its own, so `screen_` stays as it was, though the sprite cache is shared.
// The size is taken as given, without a letterbox.
Pixels Renderer::capture(const engine::Frame& frame, PixelSize size) {
    Canvas canvas(window_.renderer(), size);
    paint(canvas, frame);
    return canvas.read();
}

std::vector<SDL_Rect> Renderer::paint(Canvas& canvas, const engine::Frame& frame) {
    std::vector<SDL_Rect> changed = canvas.paint(meshesOf(frame, canvas.size()));
    const auto [width, height] = canvas.size();
    // A canvas of 1920 by 1080 allows 24 times 8,294,400 bytes, about 190 MiB; one of 640 by 360
    // would allow 21 and is raised to 32.
    sprites_.shrinkTo(
        std::clamp(kCachedScreens * width * height * sizeof(Pixel), kSmallestCache, kLargestCache));
    return changed;
}

std::vector<Mesh> Renderer::meshesOf(const engine::Frame& frame, PixelSize size) {
    const Transform view = viewFor(frame, size);
    // This has to come before the meshes are made: `textMesh` then misses the dropped keys and
    // typesets those texts anew.
    if (typesetter_.takeFontArrival()) {
        for (const std::string& key : textsLackingFonts_) sprites_.drop(key);
        textsLackingFonts_.clear();
    }
    preparePictures(frame, view);

    std::vector<Mesh> meshes;
    meshes.reserve(frame.drawings.size());
    bool isMasked = false;
    for (const Drawing& drawing : frame.drawings) {
        Mesh& mesh = meshes.emplace_back(meshOf(drawing, view));
        mesh.clipTo(pixelsIn(view.boxAround(drawing.clip)));
        mesh.role = roleOf(drawing.look);
        // From a begin mask up to its end mask, covers are emptied; the end mask keeps its own.
        // With begin, picture, end, rectangle, the first two lose theirs.
        if (mesh.role != Mesh::Role::drawing) isMasked = mesh.role == Mesh::Role::beginMask;
        if (isMasked) mesh.cover = {};
    }
    return meshes;
}

std::vector<PictureRequest> Renderer::picturesShown(const engine::Frame& frame) const {
    const SDL_Rect area = letterbox(frame.size, window_.pixelSize());
    return picturesShown(frame, viewFor(frame, {area.w, area.h}));
}

std::vector<PictureRequest> Renderer::picturesShown(const engine::Frame& frame,
                                                    const Transform& view) {
    std::vector<PictureRequest> requests;
    for (const Drawing& drawing : frame.drawings) {
        if (const auto request = pictureOf(drawing, view)) requests.push_back(*request);
    }
    return requests;
}

void Renderer::preparePictures(const engine::Frame& frame, const Transform& view) {
    const std::vector<PictureRequest> requests = picturesShown(frame, view);
    std::vector<PictureRequest> upcoming;
    // Upcoming drawings are taken even when they are clipped away now, as they are meant for a
    // later frame.
    for (const Drawing& drawing : frame.upcoming) {
        if (const auto request = requestFor(drawing, view)) upcoming.push_back(*request);
    }
    pictures_.prepare(requests, upcoming);
}

Mesh Renderer::meshOf(const Drawing& drawing, const Transform& view) {
    const Placement placement = placementOf(drawing, view);
    if (const auto request = pictureOf(drawing, view)) {
        const auto* picture = std::get_if<engine::PictureLook>(&drawing.look);
        // The sprite is null while its file is still on its way. A mask takes neither tint nor
        // alpha from its drawing.
        return Mesh::ofSprite(pictures_.load(*request), placement,
                              picture ? picture->tint : engine::kWhite,
                              picture ? drawing.alpha : 1);
    }
    // A hidden drawing gives an empty mesh rather than none, and `meshesOf` still sets its role,
    // so a begin mask out of sight stays paired with its end mask.
    if (!showsOnScreen(drawing)) return {};
    if (const auto* rect = std::get_if<engine::RectLook>(&drawing.look)) {
        return Mesh::ofRect(*rect, placement, drawing.alpha);
    }
    if (const auto* text = std::get_if<engine::TextLook>(&drawing.look)) {
        return textMesh(*text, placement, drawing.alpha);
    }
    return {};
}

Mesh Renderer::textMesh(const engine::TextLook& look, const Placement& placement, double alpha) {
    const Vec2 scale = placement.scale();
    const Vec2 drawnScale{textScaleFor(scale.x), textScaleFor(scale.y)};
    const std::string key = keyOf(look, drawnScale);
    SharedSprite sprite = sprites_.find(key);
    if (!sprite) {
        sprite = sprites_.add(key, Cutout::of(typesetter_.draw(look, drawnScale)));
        if (typesetter_.lackedAFont()) textsLackingFonts_.insert(key);
    }

    // Letters are sharpest when each of their pixels lies on one of the canvas.
    const engine::Size pixels{1. * sprite->wholeSize.width, 1. * sprite->wholeSize.height};
    // Dividing by the exact scale, not the rounded one, puts one pixel of the sprite on one of the
    // canvas; the text's size may be half a percent off, but its letters are not resampled.
    Transform toPixels = placement.toPixels *
                         Transform::placing(placement.box.centre(), 0, {1 / scale.x, 1 / scale.y});
    if (placement.isUpright()) {
        // `tx` is the sprite's centre, but its left edge is what must be whole: with a width of 5
        // and `tx` at 10.2, the edge moves from 7.7 to 8 and the centre to 10.5.
        toPixels.tx = std::round(toPixels.tx - pixels.width / 2) + pixels.width / 2;
        toPixels.ty = std::round(toPixels.ty - pixels.height / 2) + pixels.height / 2;
    }
    return Mesh::ofSprite(std::move(sprite), {engine::Box::around({}, pixels), toPixels},
                          engine::kWhite, alpha);
}

}  // namespace platform
