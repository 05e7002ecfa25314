#pragma once

// Space: y is up, yaw 0 faces +z and yaw 90 faces +x, which is to the right. Angles are in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace railhead {

class Random;

// Like all GLM types these are uninitialised unless given a value: write `Vec3 v{};` and `Quat q =
// kNoRotation;`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Pose {
    Vec3 position{};
    Quat rotation = kNoRotation;
};

/// sRGB components from 0 to 1.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, alpha};
    }
    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour operator*(const Colour& tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0, 1};
inline constexpr Colour kClear{0, 0, 0, 0};

/// Vectors count as equal within this distance. Use `Same` and `IsZero`; GLM's `==` is exact.
inline constexpr float kVectorTolerance = 1e-5f;

inline bool IsZero(Vec3 v) {
    return glm::dot(v, v) < kVectorTolerance * kVectorTolerance;
}
inline bool IsZero(Vec2 v) {
    return IsZero(Vec3(v, 0));
}
inline bool Same(Vec3 a, Vec3 b) {
    return IsZero(a - b);
}

/// The zero vector stays zero.
inline Vec3 Normalized(Vec3 v) {
    return IsZero(v) ? Vec3{} : glm::normalize(v);
}
inline Vec2 Normalized(Vec2 v) {
    return IsZero(v) ? Vec2{} : glm::normalize(v);
}
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 ClampLength(Vec2 v, float maxLength);

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Interpolations hold `t` between 0 and 1.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
Colour Lerp(Colour from, Colour to, float t);
Quat Slerp(Quat from, Quat to, float t);
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Rolls about z, then pitches about x (positive looks down), then yaws about y.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each from 0 up to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; no rotation for the zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// The yaw that faces along `direction`, from -180 to 180.
float YawOf(Vec3 direction);

float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);

Vec3 InsideUnitSphere(Random& random);
Vec2 InsideUnitCircle(Random& random);

}  // namespace railhead
