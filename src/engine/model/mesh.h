#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace railhead {

/// A run of a mesh's triangles that share a material. No vertex belongs to two parts.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// The material's name, by which the game tints it: "team" takes a side's colour.
    std::string material;
    /// Shown in its own colours whatever the light.
    bool unlit = false;
    bool translucent = false;
};

/// Coloured triangles in game coordinates. The three vertex lists are equally long and every index is in
/// range.
struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    /// sRGB with straight alpha, as a palette writes them.
    std::vector<glm::u8vec4> colours;
    /// Three per triangle; cross(b - a, c - a) points outward.
    std::vector<std::uint32_t> indices;
    /// They cover all indices, in order; a mesh without any is lit and opaque throughout.
    std::vector<MeshPart> parts;
    glm::vec3 boundsMin{0};
    glm::vec3 boundsMax{0};

    /// Fits the bounds to the positions.
    void UpdateBounds();
};

}  // namespace railhead
