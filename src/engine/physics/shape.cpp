/*
 * Measures gaps, overlaps and sweeps between shapes, each a box core grown by a radius: without a
 * core it is a sphere, with a core that has only height a capsule. Round shapes are reduced to a
 * ball at the point of their axis nearest to the other core; other pairs go to Bullet's
 * closest-point search. `Sweep` repeats the gap measurement as it advances. A gap's normal points
 * out of the second shape towards the first, so swapping the arguments means reversing the result.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_math.h"

namespace railhead {
namespace {

constexpr float kTouchDistance = 1e-4f;
constexpr float kCoreContact = 1e-6f;
constexpr float kBoxMargin = 0.004f;
// Twenty halvings leave a last step of about a millionth of half the axis.
constexpr int kBisections = 20;
constexpr int kMaxAdvances = 32;

bool IsRound(const Shape& shape) {
    return shape.halfExtents.x == 0 && shape.halfExtents.z == 0;
}

float OuterRadius(const Shape& shape) {
    return glm::length(shape.halfExtents) + shape.radius;
}

Vec3 ToLocal(const Shape& shape, Vec3 point) {
    return glm::conjugate(shape.rotation) * (point - shape.center);
}

Vec3 OutsideCore(const Shape& shape, Vec3 local) {
    // Zero on each axis where the point lies within the core: for half extents of 1, (3, 0.5, -2)
    // gives (2, 0, -1).
    return local - glm::clamp(local, -shape.halfExtents, shape.halfExtents);
}

Gap Reversed(const Gap& gap) {
    // The point moves across the gap to the other surface: distance 2, point (0, 0, 0) and normal
    // (1, 0, 0) become point (2, 0, 0) and normal (-1, 0, 0).
    return {gap.distance, gap.point + gap.normal * gap.distance, -gap.normal};
}

/// The gap from a ball, centred on `local` in the other shape's frame.
Gap BallGap(Vec3 local, float radius, const Shape& other) {
    const Vec3 outside = OutsideCore(other, local);
    float distance = glm::length(outside);
    Vec3 normal{0};
    if (distance > kCoreContact) {
        normal = outside / distance;
    } else {
        // With the centre inside the core there is no outward direction to normalize, so the
        // nearest face gives the normal. Half extents (1, 2, 3) and local (0.5, 0, -2.9) leave
        // depths (0.5, 2, 0.1), hence normal -z and distance -0.1.
        const Vec3 depth = other.halfExtents - glm::abs(local);
        int axis = depth.z < depth.x ? 2 : 0;
        if (depth.y < depth[axis]) axis = 1;
        normal[axis] = local[axis] < 0 ? -1.0f : 1.0f;
        distance = -depth[axis];
    }
    distance -= other.radius;
    return {distance - radius, other.center + other.rotation * (local - normal * distance),
            other.rotation * normal};
}

/// The point of a round shape's axis that is nearest to the other shape, in the other's frame.
Vec3 NearestOnAxis(const Shape& round, const Shape& other) {
    Vec3 point = ToLocal(other, round.center);
    if (round.halfExtents.y == 0) return point;

    Vec3 step = glm::conjugate(other.rotation) * (round.rotation * Vec3(0, round.halfExtents.y, 0));
    for (int i = 0; i < kBisections; ++i) {
        // The distance to a convex core has no false minimum along the axis, so the sign of the
        // slope tells on which side the nearest point lies. A slope of zero means that it is
        // found, or that the point is inside the core.
        const float slope = glm::dot(OutsideCore(other, point), step);
        if (slope == 0) break;
        step *= 0.5f;
        point += slope > 0 ? -step : step;
    }
    return point;
}

/// The part of `large` that can matter to `small`. Bullet's single-precision search loses its accuracy
/// when one shape is a whole floor and the other a pebble.
Shape NearPart(const Shape& large, const Shape& small) {
    const Vec3 local = ToLocal(large, small.center);
    // For a floor with half extents (50, 0.5, 50) and a small shape of outer radius 0.1 centred
    // 0.3 above its top, the reach is 0.5. What remains has half extents (0.5, 0.1, 0.5) and still
    // contains the nearest point.
    const float reach = glm::length(OutsideCore(large, local)) + 2 * OuterRadius(small);
    const Vec3 low = glm::max(-large.halfExtents, local - reach);
    const Vec3 high = glm::min(large.halfExtents, local + reach);
    return {large.center + large.rotation * ((low + high) * 0.5f), large.rotation, (high - low) * 0.5f,
            large.radius};
}

void FitBox(btBoxShape& box, const Shape& shape) {
    const Vec3 outer = shape.halfExtents + shape.radius;
    // Bullet rounds a box by its margin, so a shape's radius can serve as one. A sharp box gives
    // up a thin margin from its own size: a half extent of 0.5 becomes 0.496 plus 0.004.
    const float margin = std::max(shape.radius, std::min({kBoxMargin, outer.x, outer.y, outer.z}));
    // The margin goes first, because setting it makes Bullet adjust the dimensions, which the next
    // line then fixes.
    box.setMargin(margin);
    box.setImplicitShapeDimensions(ToBullet(outer - margin));
}

Gap ConvexGap(const Shape& shape, const Shape& whole) {
    // The smaller shape goes first, as `NearPart` trims the second. Equal sizes do not swap, so
    // this recurses once at most.
    if (OuterRadius(shape) > OuterRadius(whole)) return Reversed(ConvexGap(whole, shape));

    const Shape other = NearPart(whole, shape);
    btBoxShape first({1, 1, 1});
    btBoxShape second({1, 1, 1});
    FitBox(first, shape);
    FitBox(second, other);

    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    // Both shapes are placed relative to the first one's centre, which keeps the numbers small far
    // from the world's origin. The centre is added back to the point found.
    input.m_transformA = ToBullet(Vec3(0), shape.rotation);
    input.m_transformB = ToBullet(other.center - shape.center, other.rotation);
    btPointCollector found;
    btGjkPairDetector(&first, &second, &simplex, &penetration).getClosestPoints(input, found, nullptr);
    if (!found.m_hasResult) return BallGap(ToLocal(whole, shape.center), shape.radius, whole);
    return {found.m_distance, shape.center + FromBullet(found.m_pointInWorld),
            FromBullet(found.m_normalOnBInWorld)};
}

}  // namespace

bool Shape::IsFinite() const {
    // A NaN or infinity in any part carries through to the sum, so one test covers them all.
    return std::isfinite(glm::length(center) + glm::length(rotation) + glm::length(halfExtents) + radius);
}

Extent Shape::Bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned axis adds its absolute share: half extents (2, 1, 1) turned a quarter about y
    // give (1, 1, 2).
    const Vec3 half = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                      glm::abs(axes[2]) * halfExtents.z + radius;
    return {center - half, center + half};
}

Gap GapBetween(const Shape& shape, const Shape& other) {
    if (!IsRound(shape)) return IsRound(other) ? Reversed(GapBetween(other, shape)) : ConvexGap(shape, other);

    // Spheres and capsules have an exact answer, so characters slide along walls without drifting.
    const Vec3 nearest = NearestOnAxis(shape, other);
    // When a capsule's axis runs into a box, a ball at one point of it does not tell how deep the
    // whole capsule is, so the general search takes over.
    const bool axisPiercesBox = shape.halfExtents.y > 0 && !IsRound(other) &&
                                glm::length(OutsideCore(other, nearest)) <= kCoreContact;
    return axisPiercesBox ? ConvexGap(shape, other) : BallGap(nearest, shape.radius, other);
}

bool Overlaps(const Shape& shape, const Shape& other) {
    if (IsRound(shape)) {
        return glm::length(OutsideCore(other, NearestOnAxis(shape, other))) <= shape.radius + other.radius;
    }
    if (IsRound(other)) return Overlaps(other, shape);

    const auto centerOutside = [](const Shape& of, const Shape& box) {
        return glm::length(OutsideCore(box, ToLocal(box, of.center)));
    };
    // Two cheap answers come before the search: too far apart for even the outer radius to reach,
    // or a centre inside the other's core.
    const float distance = centerOutside(shape, other);
    if (distance > OuterRadius(shape) + other.radius) return false;
    return distance == 0 || centerOutside(other, shape) == 0 || ConvexGap(shape, other).distance <= 0;
}

std::optional<Impact> Sweep(const Shape& shape, Vec3 direction, float reach, const Shape& other) {
    // Convex shapes cannot meet before the plane between them is reached, so advance from plane to plane.
    float travelled = 0;
    for (int advance = 0; advance < kMaxAdvances; ++advance) {
        const Gap gap = GapBetween(shape.Moved(direction * travelled), other);
        // A hit on the first pass means that the shapes touched before any movement, which is what
        // `atStart` records.
        if (gap.distance <= kTouchDistance) return Impact{travelled, gap.point, gap.normal, advance == 0};

        const float approach = -glm::dot(direction, gap.normal);
        // Moving along the separating plane or away from it, the shape can never cross it.
        if (approach <= 0) return std::nullopt;
        // Head on with a gap of 1 this moves 0.99995, leaving 0.00005, which the next pass counts
        // as touching. At an approach of 0.5 the same gap allows twice the way.
        travelled += (gap.distance - kTouchDistance / 2) / approach;
        // Negated so that a NaN ends the sweep as well.
        if (!(travelled <= reach)) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace railhead
