/*
 * Does the vector, angle and rotation arithmetic of the engine. Several functions catch zero
 * vectors, equal ends or opposite directions before they divide or normalise, and return a defined
 * value instead of NaN. Angles between directions come from `atan2`, which stays accurate near 0
 * and 180 where an arc cosine does not.
 */
#include "engine/core/math.h"

#include <cmath>

#include "base/random.h"

namespace railhead {
namespace {

template <class Vector>
Vector Shortened(Vector v, float maxLength) {
    const float length = glm::length(v);
    // The test against 0 keeps a zero vector from being divided by its length when `maxLength` is
    // negative.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

float WrapDegrees(float radians) {
    // `fmod` keeps the sign of its input, so a full turn is added first: -90 becomes 270.
    const float degrees = std::fmod(glm::degrees(radians) + 360, 360.0f);
    // A rounding error just below zero must not read as a full turn.
    return degrees > 359.999f ? 0 : degrees;
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // The cross product of nearly parallel vectors is close to zero, so a steep `unit` is crossed
    // with `kForward` instead.
    return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

}  // namespace

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Shortened(v, maxLength);
}

Colour Lerp(Colour from, Colour to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    // The ends may run downward: from 10 to 0, the value 4 gives 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and at most 30 allowed, this goes a third of the way.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 forward = rotation * kForward;
    const float level = glm::length(Flat(forward));
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    const Vec3 up = rotation * kUp;
    // `right.y` and `up.y` are the sine and cosine of the roll, both scaled by the cosine of the
    // pitch, which cancels out.
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return IsZero(axis) ? kNoRotation : glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (IsZero(forward)) return kNoRotation;
    const Vec3 right = Normalized(glm::cross(up, forward));
    // `forward` lies along `up`, which leaves the roll undefined; the shortest turn settles it.
    if (IsZero(right)) return FromToRotation(kForward, forward);
    // The up axis is computed anew, so the three columns are perpendicular even if `up` leans.
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (IsZero(from) || IsZero(to)) return kNoRotation;
    const float cosine = glm::dot(from, to);
    // For opposite directions the quaternion below would shrink to zero. Any perpendicular axis
    // serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // This is a multiple of the half-angle quaternion, so normalising replaces the trigonometry.
    // At 90 degrees both parts have length 1, which gives a half angle of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

float YawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

float Angle(Vec3 a, Vec3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; `abs` picks the shorter way, at most
    // 180.
    return 2 * glm::degrees(std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, which becomes 20.
    return std::remainder(to - from, 360.0f);
}

Vec3 InsideUnitSphere(Random& random) {
    while (true) {
        const Vec3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        // Points outside the ball are drawn again; pulling them in would crowd the surface.
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec2 InsideUnitCircle(Random& random) {
    while (true) {
        const Vec2 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace railhead
