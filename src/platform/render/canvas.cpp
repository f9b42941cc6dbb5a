/*
 * Keeps a finished picture on a texture and repaints just the areas where a new list of meshes
 * differs from the last. paint() compares the lists, gathers the changed bounds into a few
 * separate areas and repaints each from the topmost mesh that hides it whole. Meshes between a
 * beginMask and its endMask are first put together and cut on a second texture, the layer, then
 * blended onto the picture. All masks share that layer, so the order in which they use it matters.
 */
#include "platform/render/canvas.hpp"

#include <algorithm>

#include "platform/render/picture_file.hpp"

namespace platform {
namespace {

constexpr std::size_t kMostAreas = 8;

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                      SDL_BLENDOPERATION_ADD);
}

// The source is added as it stands, which suits colours already multiplied by their alpha.
SDL_BlendMode over() {
    return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

// Adds nothing of its own and multiplies what is there by the source's alpha: alpha 0 wipes it,
// alpha 1 leaves it alone.
SDL_BlendMode keepWhereOpaque() {
    return blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

Texture makeTarget(SDL_Renderer& renderer, PixelSize size) {
    return Texture(SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, size.width,
                                     size.height));
}

/// A clear band around a mask's four corners, wide enough to fill the rest of its bounds.
Mesh surroundingsOf(const Mesh& mask) {
    // Each outer point lies 8 diagonals beyond its corner: with corners at (10, 10) and (0, 0)
    // opposite each other, the first reaches out to (90, 90). The vertices must run around the
    // mask in order for `(i + 2) % 4` to be the opposite one.
    constexpr float kReach = 8;
    Mesh band{.bounds = mask.bounds};
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint corner = mask.vertices[i].position;
        const SDL_FPoint opposite = mask.vertices[(i + 2) % 4].position;
        band.vertices.push_back({corner});
        band.vertices.push_back({{corner.x + kReach * (corner.x - opposite.x),
                                  corner.y + kReach * (corner.y - opposite.y)}});
        // Corner i has index 2i and its outer point 2i + 1. The last side wraps round to the first
        // corner, giving the triangles 6 7 0 and 0 7 1.
        const int next = 2 * ((i + 1) % 4);
        band.indices.insert(band.indices.end(),
                            {2 * i, 2 * i + 1, next, next, 2 * i + 1, next + 1});
    }
    return band;
}

// An empty rectangle intersects nothing, so a mesh with an empty cover never counts as enclosing
// an area.
bool encloses(const SDL_Rect& outer, const SDL_Rect& inner) {
    SDL_Rect common;
    return SDL_IntersectRect(&outer, &inner, &common) && SDL_RectEquals(&common, &inner);
}

/// Keeps the areas few and apart, by uniting them.
void addArea(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    if (SDL_RectEmpty(&area)) return;
    const auto mustJoin = [&](const SDL_Rect& other) {
        return areas.size() >= kMostAreas || SDL_HasIntersection(&area, &other);
    };
    // The search starts over after each union, because the grown area may now touch others that it
    // missed before. With 8 areas in the list, the first is joined even if it lies apart, so the
    // list never grows past 8.
    for (auto other = std::find_if(areas.begin(), areas.end(), mustJoin); other != areas.end();
         other = std::find_if(areas.begin(), areas.end(), mustJoin)) {
        SDL_UnionRect(&area, &*other, &area);
        areas.erase(other);
    }
    areas.push_back(area);
}

std::vector<SDL_Rect> changedAreas(std::span<const Mesh> before, std::span<const Mesh> after) {
    // Equal meshes are dropped from the end first, so that an insertion does not make all that
    // follows look changed. From A B C to A X B C, this leaves A against A X, and only the bounds
    // of X are repainted.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    std::vector<SDL_Rect> areas;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
        // A changed mesh counts at its old place, which has to be wiped, as well as at its new
        // one.
        if (i < before.size()) addArea(areas, before[i].bounds);
        if (i < after.size()) addArea(areas, after[i].bounds);
    }
    return areas;
}

}  // namespace

Canvas::Canvas(SDL_Renderer& renderer, PixelSize size)
    : renderer_(renderer), size_(size), picture_(makeTarget(renderer, size)) {
    // The picture is opaque all over, so it is copied as it stands: blending it would only read
    // back what it covers.
    SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
}

std::vector<SDL_Rect> Canvas::paint(std::vector<Mesh> meshes) {
    // The first painting covers the whole picture, as a new target has no defined content. The
    // comparison must come before `meshes_` is replaced, and repaint() then reads the new list.
    const auto areas = isBlank_ ? std::vector<SDL_Rect>{{0, 0, size_.width, size_.height}}
                                : changedAreas(meshes_, meshes);
    meshes_ = std::move(meshes);
    isBlank_ = false;
    SDL_SetRenderTarget(&renderer_, picture_.get());
    for (const SDL_Rect& area : areas) repaint(area);
    SDL_SetRenderTarget(&renderer_, nullptr);
    return areas;
}

Pixels Canvas::read() {
    Pixels pixels(size_);
    SDL_SetRenderTarget(&renderer_, picture_.get());
    SDL_RenderReadPixels(&renderer_, nullptr, kPixelFormat, pixels.all().data(), pixels.pitch());
    SDL_SetRenderTarget(&renderer_, nullptr);
    return pixels;
}

void Canvas::repaint(const SDL_Rect& area) {
    // Searched from the top down: nothing beneath a mesh that covers the whole area can show
    // there, so painting starts with that mesh. Without one, the area is first filled with opaque
    // black, which keeps the picture opaque.
    const auto hider = std::find_if(meshes_.crbegin(), meshes_.crend(),
                                    [&](const Mesh& mesh) { return encloses(mesh.cover, area); });
    const bool isCovered = hider != meshes_.crend();
    if (!isCovered) fill(area, 255);

    const auto end = meshes_.cend();
    // The base of a reverse iterator points one past its element, hence the step back.
    const auto first = isCovered ? hider.base() - 1 : meshes_.cbegin();
    const bool isPutTogetherFirst = putTogetherApart(first, area);
    for (auto mesh = first; mesh != end;) {
        if (mesh->role == Mesh::Role::beginMask) {
            const auto maskEnd = endOfMasked(mesh);
            SDL_Rect visible;
            if (SDL_IntersectRect(&mesh->bounds, &area, &visible)) {
                if (!isPutTogetherFirst)
                    putTogether(*mesh, Meshes(&*mesh + 1, maskEnd - mesh - 1), visible);
                showLayer(visible);
            }
            // Goes on at the end marker, which then passes through draw() like a plain mesh.
            mesh = maskEnd;
        } else {
            draw(*mesh++, area);
        }
    }
}

std::vector<Mesh>::const_iterator Canvas::endOfMasked(
    std::vector<Mesh>::const_iterator mask) const {
    // The first end marker closes the mask, so masks cannot be nested.
    return std::find_if(mask + 1, meshes_.cend(),
                        [](const Mesh& each) { return each.role == Mesh::Role::endMask; });
}

// Prepares all visible masked groups on the layer before any is shown, so that the render target
// switches to the layer and back once instead of once for each mask. Returns false, with nothing
// drawn, if the caller has to prepare them one by one.
bool Canvas::putTogetherApart(std::vector<Mesh>::const_iterator first, const SDL_Rect& area) {
    std::vector<std::pair<std::vector<Mesh>::const_iterator, SDL_Rect>> masked;
    for (auto mesh = first; mesh != meshes_.cend(); ++mesh) {
        SDL_Rect visible;
        if (mesh->role != Mesh::Role::beginMask ||
            !SDL_IntersectRect(&mesh->bounds, &area, &visible))
            continue;
        for (const auto& [other, place] : masked) {
            // Groups that overlap would overwrite each other on the shared layer before they are
            // shown.
            if (SDL_HasIntersection(&place, &visible)) return false;
        }
        masked.emplace_back(mesh, visible);
    }
    if (masked.size() < 2) return false;
    for (const auto& [mask, visible] : masked) {
        const auto maskEnd = endOfMasked(mask);
        putTogether(*mask, Meshes(&*mask + 1, maskEnd - mask - 1), visible);
    }
    SDL_SetRenderTarget(&renderer_, picture_.get());
    return true;
}

void Canvas::putTogether(const Mesh& mask, Meshes meshes, const SDL_Rect& visible) {
    // As large as the picture, so that meshes keep the same coordinates on both.
    if (!layer_) layer_ = makeTarget(renderer_, size_);
    SDL_SetRenderTarget(&renderer_, layer_.get());
    fill(visible, 0);
    for (const Mesh& mesh : meshes) draw(mesh, visible);
    // The mask comes after the meshes, as it scales what is already on the layer. It leaves
    // untouched the corners of its bounds that a turned mask does not reach, and the band then
    // clears those.
    draw(mask, visible, keepWhereOpaque());
    draw(surroundingsOf(mask), visible, SDL_BLENDMODE_NONE);
}

void Canvas::showLayer(const SDL_Rect& visible) {
    SDL_SetRenderTarget(&renderer_, picture_.get());
    // The last mesh drawn may have left a narrower clip behind.
    SDL_RenderSetClipRect(&renderer_, &visible);
    SDL_SetTextureBlendMode(layer_.get(), over());
    SDL_RenderCopy(&renderer_, layer_.get(), &visible, &visible);
}

void Canvas::draw(const Mesh& mesh, const SDL_Rect& area) {
    // A sprite that has a cover replaces what lies under it instead of blending with it.
    const bool isSolid = mesh.sprite && !SDL_RectEmpty(&mesh.cover);
    draw(mesh, area, isSolid ? SDL_BLENDMODE_NONE : over());
}

void Canvas::draw(const Mesh& mesh, const SDL_Rect& area, SDL_BlendMode blend) {
    SDL_Rect clip;
    if (!SDL_IntersectRect(&mesh.bounds, &area, &clip)) return;
    SDL_RenderSetClipRect(&renderer_, &clip);
    SDL_Texture* texture = mesh.sprite ? mesh.sprite->texture.get() : nullptr;
    // SDL takes the blend mode from the texture if there is one, else from the renderer. It is set
    // at every draw, since the same texture may have been used with another mode.
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(&renderer_, blend);
    }
    SDL_RenderGeometry(&renderer_, texture, mesh.vertices.data(),
                       static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

void Canvas::fill(const SDL_Rect& area, Uint8 alpha) {
    SDL_RenderSetClipRect(&renderer_, &area);
    // Without blending, alpha 0 really clears the area; blended, it would change nothing.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, alpha);
    SDL_RenderFillRect(&renderer_, &area);
}

}  // namespace platform
