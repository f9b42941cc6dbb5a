// Points, boxes and transforms. The y axis grows downwards and angles are clockwise degrees.
#pragma once

#include <optional>

namespace engine {

struct Vec2 {
    double x = 0;
    double y = 0;

    /// The point at `distance` from the origin, `degrees` clockwise from the x axis.
    static Vec2 polar(double degrees, double distance);
    double length() const;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An axis-aligned box. Its edges belong to it.
struct Box {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static Box around(Vec2 centre, Size size);

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    Vec2 centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    bool contains(Vec2 point) const;
    bool touches(const Box& other) const;
    Box unitedWith(const Box& other) const;
    /// The common part; it has no area when the two do not overlap.
    Box cutTo(const Box& other) const;

    bool operator==(const Box&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns, then moves to `position`.
    static Transform placing(Vec2 position, double degrees, Vec2 scale);

    Vec2 apply(Vec2 point) const;
    /// The box around the four mapped corners.
    Box boxAround(const Box& box) const;
    /// Nothing when a scale is zero.
    std::optional<Transform> inverse() const;

    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const;
    bool operator==(const Transform&) const = default;
};

}  // namespace engine
