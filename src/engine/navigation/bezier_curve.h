#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace railhead {

/// A chain of cubic Bézier segments, measured by distance. Its time is distance ÷ length, exactly 0 and 1 at
/// the ends; distances and times beyond the ends stop there.
class BezierCurve {
public:
    /// A curve of no length, at the origin.
    BezierCurve() = default;
    /// An anchor, then two handles and an anchor for each segment. Throws on any other count.
    explicit BezierCurve(std::span<const Vec3> controlPoints);
    /// A smooth curve through two or more anchors.
    static BezierCurve Through(std::span<const Vec3> anchors);

    float Length() const { return distances_.back(); }
    /// The corners of the fine polyline that all answers are taken from.
    std::span<const Vec3> Vertices() const { return vertices_; }

    Vec3 PointAtDistance(float distance) const;
    Vec3 PointAtTime(float time) const { return PointAtDistance(time * Length()); }
    Vec3 DirectionAtDistance(float distance) const;
    /// Upright, facing the curve's end.
    Quat RotationAtDistance(float distance) const;

    float ClosestDistance(Vec3 point) const;
    float ClosestTime(Vec3 point) const;

private:
    void Append(Vec3 vertex);
    Vec3 Interpolate(const std::vector<Vec3>& values, float distance) const;

    std::vector<Vec3> vertices_{Vec3(0)};
    std::vector<Vec3> directions_{Vec3(0, 0, 1)};
    std::vector<float> distances_{0.0f};
};

}  // namespace railhead
