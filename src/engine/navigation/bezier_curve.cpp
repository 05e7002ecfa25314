/*
 * Flattens cubic Bézier segments into a polyline once, in the constructor, and answers later
 * queries from that polyline. Entry i of the vertices, directions and distances belongs to the
 * same corner, so the three vectors must stay equally long. Append extends vertices and distances
 * together; directions follow once the last vertex is known. Lookups by distance blend two
 * neighbouring entries, while ClosestDistance projects a point onto each edge.
 */
#include "engine/navigation/bezier_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace railhead {
namespace {

constexpr float kVertexSpacing = 0.2f;
constexpr float kShortestEdge = 1e-4f;

Vec3 PointOnSegment(std::span<const Vec3> points, float t) {
    const float s = 1 - t;
    return s * s * s * points[0] + 3 * s * s * t * points[1] + 3 * s * t * t * points[2] +
           t * t * t * points[3];
}

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > kShortestEdge ? vector / length : fallback;
}

}  // namespace

BezierCurve::BezierCurve(std::span<const Vec3> controlPoints) {
    // Segments share their anchors, so valid counts are 4, 7, 10 and so on.
    if (controlPoints.size() < 4 || controlPoints.size() % 3 != 1) {
        throw std::invalid_argument("A Bézier curve needs an anchor, then three points for each segment");
    }
    // The vectors start with one entry each, so the first anchor replaces the default origin and
    // its distance stays 0.
    vertices_.front() = controlPoints.front();
    for (std::size_t first = 0; first + 1 < controlPoints.size(); first += 3) {
        const auto points = controlPoints.subspan(first, 4);
        float hull = 0;
        for (int i = 0; i < 3; ++i) hull += glm::distance(points[i], points[i + 1]);
        // The hull is never shorter than the curve, so the average spacing stays within the limit:
        // a hull of 0.9 gives ceil(4.5) = 5 steps. Four coinciding points give none.
        const int steps = static_cast<int>(std::ceil(hull / kVertexSpacing));
        for (int step = 1; step <= steps; ++step)
            Append(PointOnSegment(points, static_cast<float>(step) / steps));
    }

    directions_.resize(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        // Each direction runs from the previous vertex to the next, which smooths the corners; at
        // the ends the vertex itself stands in for the missing neighbour.
        const Vec3 across = vertices_[std::min(i + 1, vertices_.size() - 1)] - vertices_[i > 0 ? i - 1 : 0];
        directions_[i] = UnitOr(across, {0, 0, 1});
    }
}

BezierCurve BezierCurve::Through(std::span<const Vec3> anchors) {
    // The mean of the unit directions into and out of an anchor, so a long leg weighs no more than
    // a short one. An exact reversal cancels to zero, which puts the handles on the anchor itself.
    const auto heading = [&](std::size_t i) {
        const Vec3 in = i > 0 ? UnitOr(anchors[i] - anchors[i - 1], Vec3(0)) : Vec3(0);
        const Vec3 out = i + 1 < anchors.size() ? UnitOr(anchors[i + 1] - anchors[i], Vec3(0)) : Vec3(0);
        return UnitOr(in + out, Vec3(0));
    };
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        if (i > 0) {
            const float handle = glm::distance(anchors[i - 1], anchors[i]) / 3;
            points.push_back(anchors[i - 1] + heading(i - 1) * handle);
            points.push_back(anchors[i] - heading(i) * handle);
        }
        points.push_back(anchors[i]);
    }
    return BezierCurve(points);
}

void BezierCurve::Append(Vec3 vertex) {
    const float edge = glm::distance(vertices_.back(), vertex);
    // Dropping tiny edges keeps the divisor in ClosestDistance above zero. The test is against the
    // last vertex kept, so many tiny steps still add up to an edge.
    if (edge < kShortestEdge) return;
    vertices_.push_back(vertex);
    distances_.push_back(Length() + edge);
}

Vec3 BezierCurve::Interpolate(const std::vector<Vec3>& values, float distance) const {
    // Written as a negation so that NaN, too, gives the start.
    if (!(distance > 0)) return values.front();
    if (distance >= Length()) return values.back();
    // The returns above guarantee an entry on both sides. With distances 0, 0.2 and 0.4, a
    // distance of 0.3 gives next = 2 and a share of one half.
    const std::size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    const float share = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return values[next - 1] + (values[next] - values[next - 1]) * share;
}

Vec3 BezierCurve::PointAtDistance(float distance) const {
    return Interpolate(vertices_, distance);
}

Vec3 BezierCurve::DirectionAtDistance(float distance) const {
    // A blend of two unit vectors is shorter than one when they differ, so it is normalized again.
    return UnitOr(Interpolate(directions_, distance), {0, 0, 1});
}

Quat BezierCurve::RotationAtDistance(float distance) const {
    return LookRotation(DirectionAtDistance(distance));
}

float BezierCurve::ClosestDistance(Vec3 point) const {
    float closest = 0;
    float leastSquare = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < vertices_.size(); ++i) {
        const Vec3 edge = vertices_[i] - vertices_[i - 1];
        const Vec3 offset = point - vertices_[i - 1];
        const float share = std::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        const Vec3 miss = offset - edge * share;
        // On a tie the earlier edge wins, because the comparison is strict.
        if (const float square = glm::dot(miss, miss); square < leastSquare) {
            leastSquare = square;
            closest = std::lerp(distances_[i - 1], distances_[i], share);
        }
    }
    return closest;
}

float BezierCurve::ClosestTime(Vec3 point) const {
    return Length() > 0 ? ClosestDistance(point) / Length() : 0;
}

}  // namespace railhead
