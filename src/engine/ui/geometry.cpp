/*
 * Builds, inverts and bounds mappings between planes.
 */
#include "engine/ui/geometry.h"

namespace railhead::ui {

Mapping Mapping::About(Vec2 pivot, Vec2 scale, float degrees) {
    const float angle = glm::radians(degrees);
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    return About(pivot, glm::mat2(right * scale.x, Vec2(-right.y, right.x) * scale.y));
}

Mapping Mapping::Inverse() const {
    constexpr float kFlat = 1e-12f;
    constexpr float kFarAway = 1e6f;
    // The zero matrix sends every point to the same distant spot, and nothing is divided by a
    // vanishing determinant.
    if (std::abs(glm::determinant(axes)) < kFlat) return {glm::mat2(0), Vec2(-kFarAway)};
    const glm::mat2 inverse = glm::inverse(axes);
    return {inverse, -(inverse * origin)};
}

Rect Mapping::Bounds(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.Centre());
    const Vec2 half = rect.Size() / 2.0f;
    // Absolute values add up the reach of both axes: a square of side 2 turned by 45 degrees
    // reaches 1.41 from its centre each way.
    const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
    return {centre - reach, centre + reach};
}

}  // namespace railhead::ui
