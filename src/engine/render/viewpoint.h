#pragma once

#include <array>

#include "engine/core/math.h"

namespace railhead {

struct Mesh;

/// A box along the world's axes; empty until something is added.
struct Extent {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};

    /// Around a mesh's bounds at `pose`.
    static Extent Of(const Mesh& mesh, const Mat4& pose);

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Corner(int index) const { return glm::mix(min, max, glm::bvec3(index & 1, index & 2, index & 4)); }
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

/// Where a picture is taken from, and what falls inside it.
class Viewpoint {
public:
    Viewpoint(const Pose& eye, const Mat4& viewProjection);

    const Pose& Eye() const { return eye_; }
    const Mat4& ViewProjection() const { return viewProjection_; }
    /// May say yes to a box just outside a corner.
    bool Sees(const Extent& box) const;

private:
    Pose eye_;
    Mat4 viewProjection_;
    std::array<Vec4, 6> planes_;
};

/// Where the beam from the direction `toward` through `point` meets the level plane at `height`.
inline Vec3 Footprint(Vec3 point, Vec3 toward, float height) {
    return point - toward * ((point.y - height) / toward.y);
}

}  // namespace railhead
