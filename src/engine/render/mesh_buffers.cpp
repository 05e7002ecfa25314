/*
 * Turns meshes into compact vertices and triangles and draws them with instanced calls. PackedMesh
 * converts a mesh; its vertices then either go into a buffer as they are, to be drawn with
 * MeshInstances, or are posed and tinted by AppendVertices for a merged buffer. MeshBuffers ties
 * vertices, instances and indices to one vertex array, and draws nothing while it has no triangles
 * or no instances.
 */
#include "engine/render/mesh_buffers.h"

#include <cstddef>

#include "engine/render/colours.h"

namespace railhead {
namespace {

/// The shader inputs, by location.
enum Attribute : GLuint { kPosition, kNormal, kColour, kFirstOfInstance };
// Five: three rows of the pose, the tint, and the accent with unlit as its fourth component. They
// take locations 3 to 7.
constexpr int kInstanceAttributes = sizeof(MeshInstance) / sizeof(Vec4);

// Scales any length to 127, so (0, 2, 0) becomes (0, 127, 0); the lower bound keeps a zero normal
// from dividing by zero.
glm::i8vec4 PackNormal(Vec3 normal, std::int8_t finish) {
    const float scale = 127 / std::sqrt(std::max(glm::dot(normal, normal), 1e-20f));
    return {normal * scale, finish};
}

std::int8_t FinishOf(const MeshPart& part) {
    if (part.unlit) return MeshVertex::kUnlit;
    return part.material == kAccentPart ? MeshVertex::kAccent : MeshVertex::kPlain;
}

}  // namespace

MeshInstance::MeshInstance(const Mat4& pose, const Material& material)
    : rows(glm::transpose(pose)),
      tint(Premultiplied(ToVec4(material.tint))),
      accent(ToVec4(material.accent)),
      unlit(material.unlit || material.additive ? 1 : 0) {
    // With no alpha left, the same blend adds the colour and covers nothing.
    if (material.additive) tint.a = 0;
}

PackedMesh::PackedMesh(const Mesh& mesh) {
    vertices.reserve(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        vertices.push_back({mesh.positions[i], PackNormal(mesh.normals[i], MeshVertex::kPlain),
                            Premultiplied(mesh.colours[i])});
    }

    const MeshPart whole{.indexCount = static_cast<std::uint32_t>(mesh.indices.size())};
    std::vector<Triangle> translucent;
    for (const MeshPart& part : mesh.parts.empty() ? std::span(&whole, 1) : std::span(mesh.parts)) {
        const std::int8_t finish = FinishOf(part);
        const auto indices = std::span(mesh.indices).subspan(part.firstIndex, part.indexCount);
        // The finish is stored per vertex, so one that two parts share keeps that of the later
        // part.
        for (const std::uint32_t index : indices) vertices[index].normal.w = finish;
        // Left-over indices that make no whole triangle are dropped.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            (part.translucent ? translucent : triangles)
                .emplace_back(indices[i], indices[i + 1], indices[i + 2]);
        }
    }
    opaqueCount = triangles.size();
    triangles.insert(triangles.end(), translucent.begin(), translucent.end());
}

std::uint32_t PackedMesh::AppendVertices(std::vector<MeshVertex>& to, const Mat4& pose,
                                         const Material& material) const {
    const MeshInstance look(pose, material);
    const Vec4 accented = look.tint * Vec4(look.accent, 1);
    const bool tinted = look.tint != Vec4(1);
    const glm::mat3 turn(pose);
    const Vec3 shift(pose[3]);

    const auto first = static_cast<std::uint32_t>(to.size());
    to.insert(to.end(), vertices.begin(), vertices.end());
    for (MeshVertex& vertex : std::span(to).subspan(first)) {
        const bool accent = vertex.normal.w == MeshVertex::kAccent;
        // Both factors are premultiplied, so their product is too. An additive material's tint has
        // zero alpha, which makes the result's alpha zero.
        if (tinted || accent)
            vertex.colour = ToBytes(Vec4(vertex.colour) / 255.0f * (accent ? accented : look.tint));
        vertex.position = turn * vertex.position + shift;
        // The pose may scale, so PackNormal brings the length back to 127. An unlit material
        // overrides the part's finish.
        vertex.normal =
            PackNormal(turn * Vec3(vertex.normal), look.unlit > 0 ? MeshVertex::kUnlit : vertex.normal.w);
    }
    return first;
}

MeshBuffers::MeshBuffers(GLenum usage) : usage_(usage) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl::SetAttribute(kPosition, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::SetAttribute(kNormal, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    gl::SetAttribute(kColour, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, colour));
    const MeshInstance unchanged;
    // The attributes set below read the buffer bound at that moment, so this relies on
    // SetInstances leaving instances_ bound.
    SetInstances({&unchanged, 1});
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        gl::SetAttribute(kFirstOfInstance + i, 4, GL_FLOAT, sizeof(MeshInstance), i * sizeof(Vec4));
        // Advances once per copy instead of once per vertex.
        glVertexAttribDivisor(kFirstOfInstance + i, 1);
    }
}

void MeshBuffers::SetVertices(std::span<const MeshVertex> vertices) {
    gl::Upload(GL_ARRAY_BUFFER, vertices_, vertices, usage_);
}

void MeshBuffers::SetInstances(std::span<const MeshInstance> instances) {
    gl::Upload(GL_ARRAY_BUFFER, instances_, instances);
    instanceCount_ = static_cast<int>(instances.size());
}

void MeshBuffers::SetTriangles(std::span<const Triangle> triangles, GLenum usage) {
    // The index buffer's binding belongs to the bound vertex array; without this the upload could
    // alter another one.
    glBindVertexArray(layout_);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, triangles_, triangles, usage);
    triangleCount_ = static_cast<int>(triangles.size());
}

void MeshBuffers::Draw(FrameStats& stats) const {
    if (triangleCount_ == 0 || instanceCount_ == 0) return;
    glBindVertexArray(layout_);
    glDrawElementsInstanced(GL_TRIANGLES, 3 * triangleCount_, GL_UNSIGNED_INT, nullptr, instanceCount_);
    ++stats.drawCalls;
    // Counts every copy: 100 triangles in 12 copies add 1200.
    stats.triangles += triangleCount_ * instanceCount_;
}

}  // namespace railhead
