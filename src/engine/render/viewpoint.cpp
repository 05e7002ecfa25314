/*
 * Tests boxes in the world against the six planes that bound a view, which are taken once from its
 * view-projection matrix.
 */
#include "engine/render/viewpoint.h"

#include <algorithm>

#include "engine/model/mesh.h"

namespace railhead {

Extent Extent::Of(const Mesh& mesh, const Mat4& pose) {
    const Vec3 centre = pose * Vec4((mesh.boundsMin + mesh.boundsMax) / 2.0f, 1);
    const Vec3 half = (mesh.boundsMax - mesh.boundsMin) / 2.0f;
    // Absolute values make every axis add to the reach: a cube with half sides of 1, turned by 45
    // degrees about y, reaches 1.41 along x.
    const Vec3 reach = glm::abs(pose[0]) * half.x + glm::abs(pose[1]) * half.y + glm::abs(pose[2]) * half.z;
    return {centre - reach, centre + reach};
}

Viewpoint::Viewpoint(const Pose& eye, const Mat4& viewProjection)
    : eye_(eye), viewProjection_(viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has -w <= x <= w in clip space, and likewise for y and z, so these sums
        // and differences are positive inside.
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Viewpoint::Sees(const Extent& box) const {
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        const Vec3 innermost = glm::mix(box.min, box.max, glm::greaterThan(Vec3(plane), Vec3(0)));
        return glm::dot(plane, Vec4(innermost, 1)) >= 0;
    });
}

}  // namespace railhead
