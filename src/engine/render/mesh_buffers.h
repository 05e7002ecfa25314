#pragma once

#include <span>
#include <vector>

#include "engine/render/frame_stats.h"
#include "engine/render/gl_objects.h"
#include "engine/view/mesh_renderer.h"

namespace railhead {

/// A corner as the mesh shaders take it. All colours in the renderer have their alpha multiplied in.
struct MeshVertex {
    /// The values of `normal.w`.
    static constexpr std::int8_t kPlain = 0;
    static constexpr std::int8_t kUnlit = 127;
    static constexpr std::int8_t kAccent = -127;

    Vec3 position;
    glm::i8vec4 normal;
    glm::u8vec4 colour;
};

using Triangle = glm::uvec3;

/// One copy of a mesh.
struct MeshInstance {
    explicit MeshInstance(const Mat4& pose = Mat4(1), const Material& material = {});

    /// The pose's upper three rows.
    glm::mat3x4 rows;
    Vec4 tint;
    Vec3 accent;
    float unlit;
};

/// A mesh in the renderer's layout.
struct PackedMesh {
    explicit PackedMesh(const Mesh& mesh);

    /// Appends the vertices as they look with this pose and material, and returns the index of the first.
    std::uint32_t AppendVertices(std::vector<MeshVertex>& to, const Mat4& pose,
                                 const Material& material) const;

    std::span<const Triangle> Opaque() const { return std::span(triangles).first(opaqueCount); }
    std::span<const Triangle> Translucent() const { return std::span(triangles).subspan(opaqueCount); }

    std::vector<MeshVertex> vertices;
    /// The opaque ones come first.
    std::vector<Triangle> triangles;
    std::size_t opaqueCount = 0;
};

/// The triangle's corners among vertices that were appended at `first`, wound outward also in a mirror.
inline Triangle Rebased(Triangle triangle, std::uint32_t first, bool mirrored) {
    return (mirrored ? Triangle(triangle.x, triangle.z, triangle.y) : triangle) + first;
}

/// Points outward; its length is twice the area.
inline Vec3 FaceNormal(std::span<const MeshVertex> vertices, Triangle triangle) {
    const Vec3 corner = vertices[triangle.x].position;
    return glm::cross(vertices[triangle.y].position - corner, vertices[triangle.z].position - corner);
}

/// Triangles in the driver's memory. Until told otherwise it draws one copy, unchanged.
class MeshBuffers {
public:
    /// `usage` says how often the vertices change.
    explicit MeshBuffers(GLenum usage);

    void SetVertices(std::span<const MeshVertex> vertices);
    void SetInstances(std::span<const MeshInstance> instances);
    void SetTriangles(std::span<const Triangle> triangles, GLenum usage = GL_STREAM_DRAW);
    void Draw(FrameStats& stats) const;

private:
    GLenum usage_;
    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer instances_;
    gl::Buffer triangles_;
    int instanceCount_ = 0;
    int triangleCount_ = 0;
};

}  // namespace railhead
