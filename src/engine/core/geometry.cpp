/*
 * Does the arithmetic for points, boxes and affine maps, as pure functions that return new values.
 * Box operations expect each minimum to be no greater than its maximum; transforms build on
 * Vec2::polar for turning and on apply() for mapping points.
 */
#include "engine/core/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Vec2 Vec2::polar(double degrees, double distance) {
    const double radians = degrees * std::numbers::pi / 180;
    return {distance * std::cos(radians), distance * std::sin(radians)};
}

double Vec2::length() const {
    return std::hypot(x, y);
}

Box Box::around(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
            centre.y + size.height / 2};
}

bool Box::contains(Vec2 point) const {
    return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
}

// Shared edges count: spans 0 to 10 and 10 to 20 touch.
bool Box::touches(const Box& other) const {
    return xMax >= other.xMin && xMin <= other.xMax && yMax >= other.yMin && yMin <= other.yMax;
}

Box Box::unitedWith(const Box& other) const {
    return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
            std::max(yMax, other.yMax)};
}

// Without overlap both edges land on the same side: 0 to 10 cut to 20 to 30 gives 20 to 20. The
// other box must not be inverted, as std::clamp needs ordered limits.
Box Box::cutTo(const Box& other) const {
    return {std::clamp(xMin, other.xMin, other.xMax), std::clamp(yMin, other.yMin, other.yMax),
            std::clamp(xMax, other.xMin, other.xMax), std::clamp(yMax, other.yMin, other.yMax)};
}

Transform Transform::placing(Vec2 position, double degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::polar(degrees, 1);
    return {turn.x * scale.x, turn.y * scale.x, -turn.y * scale.y,
            turn.x * scale.y, position.x,       position.y};
}

Vec2 Transform::apply(Vec2 point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Box Transform::boxAround(const Box& box) const {
    // The centre maps directly, and absolute factors add up the extents whatever the signs. A
    // quarter turn makes a 4 by 2 box 2 by 4.
    return Box::around(apply(box.centre()),
                       {std::abs(a) * box.width() + std::abs(c) * box.height(),
                        std::abs(b) * box.width() + std::abs(d) * box.height()});
}

std::optional<Transform> Transform::inverse() const {
    const double det = a * d - b * c;
    if (det == 0) return std::nullopt;
    // The last two entries are the negated position put through the inverted factors, so that the
    // old position maps back to the origin.
    return Transform{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner position is a point, so it goes through the whole outer map, while the other
    // factors are multiplied without the outer position.
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace engine
