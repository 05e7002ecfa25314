#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <vector>

namespace railhead {

/// Coloured triangles in game coordinates. The three vertex lists are equally long and every index is in
/// range.
struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    /// sRGB with straight alpha, as a palette writes them.
    std::vector<glm::u8vec4> colors;
    /// Three per triangle; cross(b - a, c - a) points outward.
    std::vector<std::uint32_t> indices;
    glm::vec3 boundsMin{0};
    glm::vec3 boundsMax{0};

    /// Fits the bounds to the positions.
    void UpdateBounds();
};

}  // namespace railhead
