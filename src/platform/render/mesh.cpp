/*
 * Turns sprites and rounded rectangles into triangles in canvas pixels, with premultiplied
 * colours. Both kinds settle their box first, moving its edges between pixels where that applies,
 * and take the vertices, `bounds` and `cover` from that same box so that the three agree.
 * Rectangles are built by `Rings`, which appends ring after ring to the mesh, joins each to the
 * one before, and fills the last.
 */
#include "platform/render/mesh.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

using engine::Box;
using engine::Vec2;

SDL_Color premultiplied(engine::Color color, double alpha) {
    const auto weight = static_cast<Uint8>(std::lround(255 * std::clamp(alpha, 0.0, 1.0)));
    return {weighted(color.red, weight), weighted(color.green, weight),
            weighted(color.blue, weight), weight};
}

SDL_FPoint pointAt(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

Box grown(const Box& box, Vec2 by) {
    return {box.xMin - by.x, box.yMin - by.y, box.xMax + by.x, box.yMax + by.y};
}

// The nudge keeps two neighbours from rounding their shared edge in different directions.
double nearestEdge(double position) {
    return std::floor(position + 0.501);
}

/// Moves the edges of an upright box between pixels, where they are crisp and leave no seam.
Placement snapped(const Placement& placement) {
    const auto toUnits = placement.toPixels.inverse();
    if (!placement.isUpright() || !toUnits) return placement;
    const Box exact = placement.toPixels.boxAround(placement.box);
    const Vec2 corner{nearestEdge(exact.xMin), nearestEdge(exact.yMin)};
    // Keeps at least one pixel each way: a box from 10.2 to 10.4 would round to nothing, and
    // becomes 10 to 11.
    const Box pixels{corner.x, corner.y, std::max(nearestEdge(exact.xMax), corner.x + 1),
                     std::max(nearestEdge(exact.yMax), corner.y + 1)};
    return {toUnits->boxAround(pixels), placement.toPixels};
}

/// Builds a rounded rectangle from the outside in, as rings between which the colours blend.
class Rings {
public:
    Rings(Mesh& mesh, const Placement& placement, double radius)
        : mesh_(mesh), placement_(placement), scale_(placement.scale()), radius_(radius) {
        const double pixels = radius * std::max(scale_.x, scale_.y);
        // All rings of a mesh share this count, as `joinLastRings` pairs their vertices one to
        // one. A radius of 9 pixels gives 6 steps to a corner; a radius of 0 gives none, and a
        // ring of 4 vertices.
        cornerSteps_ = std::min(static_cast<int>(std::ceil(2 * std::sqrt(pixels))), 32);
    }

    /// A ring that lies `units` and then `pixels` inside the edge.
    void add(double units, double pixels, SDL_Color color) {
        const Box& box = placement_.box;
        // Negative `pixels` put the ring outside the edge. The cap at half the box makes a deep
        // ring collapse rather than turn inside out.
        const Vec2 inset{std::min(units + pixels / scale_.x, box.width() / 2),
                         std::min(units + pixels / scale_.y, box.height() / 2)};
        // A square corner keeps no radius even on a ring outside the edge, where `radius_ -
        // inset.x` is positive: its single point would otherwise slide along one side.
        const Vec2 radius = cornerSteps_ == 0 ? Vec2{}
                                              : Vec2{std::max(radius_ - inset.x, 0.0),
                                                     std::max(radius_ - inset.y, 0.0)};
        const Box hub = grown(box, (inset + radius) * -1);
        addCorner({hub.xMax, hub.yMax}, radius, 0, color);
        addCorner({hub.xMin, hub.yMax}, radius, 90, color);
        addCorner({hub.xMin, hub.yMin}, radius, 180, color);
        addCorner({hub.xMax, hub.yMin}, radius, 270, color);
        // The first ring has none before it to join. The count runs from the start of the mesh,
        // which must hold no vertices beforehand.
        if (lastRing() > 0) joinLastRings();
    }

    void fillLastRing() {
        const int first = lastRing();
        for (int i = 1; i + 1 < ringLength(); ++i) {
            mesh_.indices.insert(mesh_.indices.end(), {first, first + i, first + i + 1});
        }
    }

private:
    int ringLength() const { return 4 * (cornerSteps_ + 1); }
    int lastRing() const { return static_cast<int>(mesh_.vertices.size()) - ringLength(); }

    void addCorner(Vec2 centre, Vec2 radius, double degrees, SDL_Color color) {
        for (int step = 0; step <= cornerSteps_; ++step) {
            const Vec2 way = Vec2::polar(degrees + 90.0 * step / std::max(cornerSteps_, 1), 1);
            const Vec2 point = centre + Vec2{way.x * radius.x, way.y * radius.y};
            mesh_.vertices.push_back({pointAt(placement_.toPixels.apply(point)), color, {}});
        }
    }

    void joinLastRings() {
        const int inner = lastRing();
        const int outer = inner - ringLength();
        for (int i = 0; i < ringLength(); ++i) {
            const int next = (i + 1) % ringLength();
            mesh_.indices.insert(mesh_.indices.end(), {outer + i, outer + next, inner + i,
                                                       inner + i, outer + next, inner + next});
        }
    }

    Mesh& mesh_;
    Placement placement_;
    Vec2 scale_;
    double radius_;
    int cornerSteps_;
};

// The spare pixel leaves room for the smoothing, which reaches half a pixel past the edge.
SDL_Rect boundsOf(const Placement& placement) {
    return pixelsIn(grown(placement.toPixels.boxAround(placement.box), {1, 1}));
}

// The upright box around a turned one has corners that the shape leaves bare, so a turned shape
// claims no cover.
SDL_Rect coverOf(const Placement& placement) {
    return placement.isUpright() ? pixelsIn(placement.toPixels.boxAround(placement.box))
                                 : SDL_Rect{};
}

}  // namespace

Vec2 Placement::scale() const {
    return {std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d)};
}

engine::Size Placement::pixelSize() const {
    const Vec2 factor = scale();
    return {box.width() * factor.x, box.height() * factor.y};
}

bool Placement::isUpright() const {
    return std::abs(toPixels.b) + std::abs(toPixels.c) < 1e-9;
}

Mesh Mesh::ofSprite(SharedSprite sprite, const Placement& placement, engine::Color tint,
                    double alpha) {
    if (!sprite || !sprite->texture) return {};
    const Box whole = sprite->isOpaque ? snapped(placement).box : placement.box;
    const Box& part = sprite->part;
    // `part` is in fractions of the whole: with a part from 0.25 to 0.75, a box from 0 to 200 is
    // drawn from 50 to 150.
    const Placement drawn{
        {std::lerp(whole.xMin, whole.xMax, part.xMin), std::lerp(whole.yMin, whole.yMax, part.yMin),
         std::lerp(whole.xMin, whole.xMax, part.xMax),
         std::lerp(whole.yMin, whole.yMax, part.yMax)},
        placement.toPixels};

    Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}, .bounds = boundsOf(drawn)};
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 point{std::lerp(drawn.box.xMin, drawn.box.xMax, corner.x),
                         std::lerp(drawn.box.yMin, drawn.box.yMax, corner.y)};
        mesh.vertices.push_back(
            {pointAt(drawn.toPixels.apply(point)), premultiplied(tint, alpha), pointAt(corner)});
    }
    if (sprite->isOpaque && alpha >= 1) mesh.cover = coverOf(drawn);
    mesh.sprite = std::move(sprite);
    return mesh;
}

Mesh Mesh::ofRect(const engine::RectLook& look, const Placement& placement, double alpha) {
    const Placement drawn = snapped(placement);
    const double radius =
        std::max(0.0, std::min({look.cornerRadius, drawn.box.width() / 2, drawn.box.height() / 2}));
    Mesh mesh{.bounds = boundsOf(drawn)};
    if (radius == 0 && alpha >= 1) mesh.cover = coverOf(drawn);

    Rings rings(mesh, drawn, radius);
    // Clear half a pixel outside and full half a pixel inside, the colour fades across the edge.
    // Where the edge lies between pixels, the nearest centres fall on these two rings, so it stays
    // crisp.
    rings.add(0, -0.5, {0, 0, 0, 0});
    double stroke = 0;
    if (look.strokeWidth > 0) {
        // A stroke gets no thinner than a pixel: at half a pixel to a unit, a width of 1 becomes
        // 2.
        stroke = std::max(look.strokeWidth, 1 / std::min(drawn.scale().x, drawn.scale().y));
        rings.add(0, 0.5, premultiplied(look.stroke, alpha));
        rings.add(stroke, -0.5, premultiplied(look.stroke, alpha));
    }
    rings.add(stroke, 0.5, premultiplied(look.fill, alpha));
    rings.fillLastRing();
    return mesh;
}

void Mesh::clipTo(const SDL_Rect& clip) {
    // The vertices stay as they are; only the areas shrink. An empty result is zeroed, so that
    // meshes clipped away entirely have equal `bounds`.
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) bounds = {};
    if (!SDL_IntersectRect(&cover, &clip, &cover)) cover = {};
}

bool Mesh::operator==(const Mesh& other) const {
    const auto sameVertex = [](const SDL_Vertex& one, const SDL_Vertex& another) {
        // An `SDL_Vertex` has no padding, so its bytes stand for its fields. `indices` and `cover`
        // are not compared.
        return std::memcmp(&one, &another, sizeof one) == 0;
    };
    return role == other.role && sprite == other.sprite && SDL_RectEquals(&bounds, &other.bounds) &&
           std::equal(vertices.begin(), vertices.end(), other.vertices.begin(),
                      other.vertices.end(), sameVertex);
}

SDL_Rect pixelsIn(const Box& box) {
    static constexpr double kFarAway = 1e6;
    const auto edge = [](double position) {
        // Clamped first, as casting a double too large for an int is undefined.
        return static_cast<int>(nearestEdge(std::clamp(position, -kFarAway, kFarAway)));
    };
    return {edge(box.xMin), edge(box.yMin), edge(box.xMax) - edge(box.xMin),
            edge(box.yMax) - edge(box.yMin)};
}

}  // namespace platform
