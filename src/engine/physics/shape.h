#pragma once

#include <optional>

#include "engine/core/math.h"

namespace railhead {

/// A box along the world's axes.
struct Extent {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    Extent Joined(const Extent& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// A convex volume in world space: every point within `radius` of a box. A box has no radius, a sphere's
/// box is a point and a capsule's is a line.
struct Shape {
    Vec3 center{0};
    Quat rotation = kNoRotation;
    Vec3 halfExtents{0};
    float radius = 0;

    bool operator==(const Shape&) const = default;

    Shape Moved(Vec3 offset) const { return {center + offset, rotation, halfExtents, radius}; }
    Extent Bounds() const;
    bool IsFinite() const;
};

/// How one shape stands to another.
struct Gap {
    /// Negative when they overlap.
    float distance = 0;
    /// On the other shape's surface.
    Vec3 point{0};
    /// Out of the other shape.
    Vec3 normal{0, 1, 0};
};

/// Where a moving shape first touches another.
struct Impact {
    float distance = 0;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    /// The two already touched before any movement.
    bool atStart = false;
};

Gap GapBetween(const Shape& shape, const Shape& other);
bool Overlaps(const Shape& shape, const Shape& other);

/// Moves `shape` along the unit vector `direction` by at most `reach`, until it touches `other`.
std::optional<Impact> Sweep(const Shape& shape, Vec3 direction, float reach, const Shape& other);

}  // namespace railhead
