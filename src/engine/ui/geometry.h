#pragma once

#include "engine/core/math.h"

namespace railhead::ui {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Grown(float amount) const { return {min - amount, max + amount}; }
    Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// A distance from each side of a rectangle.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Edges() = default;
    constexpr Edges(float all) : Edges(all, all) {}
    constexpr Edges(float sides, float ends) : Edges(sides, ends, sides, ends) {}
    constexpr Edges(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Sum() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const {
        return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
    }
};

/// Takes points of one plane to another.
struct Mapping {
    glm::mat2 axes{1};
    Vec2 origin{};

    /// Scales, then turns anticlockwise, about `pivot`.
    static Mapping About(Vec2 pivot, Vec2 scale, float degrees);
    /// Takes the plane's axes to `axes`, holding `pivot` still.
    static Mapping About(Vec2 pivot, const glm::mat2& axes) { return {axes, pivot - axes * pivot}; }

    Vec2 operator()(Vec2 point) const { return axes * point + origin; }
    /// First `inner`, then this.
    Mapping operator*(const Mapping& inner) const { return {axes * inner.axes, (*this)(inner.origin)}; }
    /// A mapping that flattens the plane has no inverse; it then takes every point far away.
    Mapping Inverse() const;
    Rect Bounds(const Rect& rect) const;
    bool IsUpright() const { return axes[0].y == 0 && axes[1].x == 0; }
};

}  // namespace railhead::ui
