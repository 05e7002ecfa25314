/*
 * Converts colours between floats and bytes, with 1.0 standing for 255, and scales them by alpha.
 */
#pragma once

#include <glm/gtc/type_precision.hpp>

#include "engine/core/math.h"

namespace railhead {

inline Vec4 ToVec4(Colour colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

// Adding a half rounds before the cast truncates: 0.5 becomes 128.
inline glm::u8vec4 ToBytes(Vec4 colour) {
    return glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
}

inline Vec4 Premultiplied(Vec4 colour) {
    return {Vec3(colour) * colour.a, colour.a};
}

inline glm::u8vec4 Premultiplied(glm::u8vec4 colour) {
    return {glm::uvec3(colour) * unsigned{colour.a} / 255u, colour.a};
}

}  // namespace railhead
