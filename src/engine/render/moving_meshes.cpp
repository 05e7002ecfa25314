/*
 * Splits a stage's meshes into instanced copies and merged triangles, for a shadow, an opaque and
 * a translucent pass. Prepare culls, counts the uses of each cached mesh, then sends each item to
 * Instance or Merge; it must run before the passes, which read the lists it leaves. Items are
 * handled nearest first, so opaque meshes are listed front to back. The passes share merged_,
 * whose vertices are uploaded once and whose indices are replaced for each pass.
 */
#include "engine/render/moving_meshes.h"

#include <algorithm>

namespace railhead {
namespace {

/// A mesh is worth a call of its own from this many copies or triangles on.
constexpr int kManyCopies = 12;
constexpr std::size_t kManyTriangles = 4000;

bool IsTranslucent(const Material& material) {
    return material.additive || material.tint.a < 1;
}

// Takes all eight corners, since which ones land outermost depends on the sun.
Extent ShadowOf(const Extent& box, const Daylight& daylight) {
    Extent shadow;
    for (int corner = 0; corner < 8; ++corner) {
        shadow.Add(Footprint(box.Corner(corner), daylight.towardSun, daylight.groundHeight));
    }
    return shadow;
}

}  // namespace

void MovingMeshes::Prepare(const Stage& stage, const Viewpoint& view, float shadowDistance) {
    Clear();
    const std::vector<Item> items = Cull(stage, view, shadowDistance);
    for (const Item& item : items) {
        const PackedMesh& packed = item.mesh->packed;
        // Copies that Cull dropped don't count. Eleven plain copies of a mesh of 500 triangles are
        // merged; with a twelfth they are instanced.
        const bool many = item.mesh->uses >= kManyCopies || packed.triangles.size() >= kManyTriangles;
        // Instanced triangles go out unsorted and with their stored winding, so blending and
        // mirrored poses need Merge.
        const bool plain = !IsTranslucent(item.draw->material) && packed.Translucent().empty() &&
                           glm::determinant(item.draw->pose) > 0;
        if (many && plain) {
            Instance(item);
        } else {
            Merge(item, view.Eye().position, stage.daylight.towardSun);
        }
    }
    // Cull takes zero as the sign to clear the last stage's copies.
    for (const Item& item : items) item.mesh->uses = 0;
    merged_.SetVertices(vertices_);
    // Blending needs the farthest first.
    std::ranges::reverse(translucent_);
}

void MovingMeshes::Clear() {
    instanced_.clear();
    blobs_.clear();
    vertices_.clear();
    opaque_.clear();
    translucent_.clear();
    sunlit_.clear();
}

std::vector<MovingMeshes::Item> MovingMeshes::Cull(const Stage& stage, const Viewpoint& view,
                                                   float shadowDistance) {
    std::vector<Item> items;
    for (const MeshDraw& draw : stage.meshes) {
        const Extent box = Extent::Of(*draw.mesh, draw.pose);
        const float distance = glm::distance(view.Eye().position, box.Centre());
        // A NaN distance would break the ordering that the sort relies on.
        if (!std::isfinite(distance)) continue;
        const bool shadowed = distance < shadowDistance && !IsTranslucent(draw.material) &&
                              box.max.y > stage.daylight.groundHeight;
        if (shadowed && draw.shadow == Shadow::Blob) blobs_.push_back(box);
        // A mesh out of view is still kept if its shadow can be seen.
        const bool casts =
            shadowed && draw.shadow == Shadow::Projected && view.Sees(ShadowOf(box, stage.daylight));
        const bool seen = view.Sees(box);
        if (!seen && !casts) continue;

        // Items and instanced_ keep this address until the passes are drawn, so the entry must
        // stay put till then.
        CachedMesh& mesh = cache_.Get(draw.mesh);
        if (mesh.uses++ == 0) {
            mesh.instances.clear();
            mesh.casters.clear();
        }
        items.push_back({&draw, &mesh, distance, seen, casts});
    }
    std::ranges::stable_sort(items, {}, &Item::distance);
    return items;
}

void MovingMeshes::Instance(const Item& item) {
    CachedMesh& mesh = *item.mesh;
    if (!mesh.buffers) {
        mesh.buffers.emplace(GL_STATIC_DRAW);
        mesh.buffers->SetVertices(mesh.packed.vertices);
        mesh.buffers->SetTriangles(mesh.packed.triangles, GL_STATIC_DRAW);
    }
    // Both lists are empty only before the first copy, as every item is seen or casts; so the mesh
    // is listed once.
    if (mesh.instances.empty() && mesh.casters.empty()) instanced_.push_back(&mesh);
    const MeshInstance instance(item.draw->pose, item.draw->material);
    if (item.seen) mesh.instances.push_back(instance);
    if (item.casts) mesh.casters.push_back(instance);
}

void MovingMeshes::Merge(const Item& item, Vec3 eye, Vec3 towardSun) {
    const PackedMesh& packed = item.mesh->packed;
    const std::uint32_t first = packed.AppendVertices(vertices_, item.draw->pose, item.draw->material);
    const bool mirrored = glm::determinant(item.draw->pose) < 0;
    // A translucent material makes every triangle translucent, whatever its part says.
    const std::size_t opaqueCount = IsTranslucent(item.draw->material) ? 0 : packed.opaqueCount;
    for (std::size_t i = 0; i < packed.triangles.size(); ++i) {
        const Triangle triangle = Rebased(packed.triangles[i], first, mirrored);
        const Vec3 normal = FaceNormal(vertices_, triangle);
        const bool opaque = i < opaqueCount;
        if (item.seen && glm::dot(normal, eye - vertices_[triangle.x].position) > 0) {
            (opaque ? opaque_ : translucent_).push_back(triangle);
        }
        // Faces turned to the sun are enough: the far side of a closed mesh shadows the same
        // ground.
        if (item.casts && opaque && glm::dot(normal, towardSun) > 0) sunlit_.push_back(triangle);
    }
}

void MovingMeshes::DrawShadows(FrameStats& stats) {
    Draw(sunlit_, &CachedMesh::casters, stats);
}

void MovingMeshes::DrawOpaque(FrameStats& stats) {
    Draw(opaque_, &CachedMesh::instances, stats);
}

void MovingMeshes::DrawTranslucent(FrameStats& stats) {
    merged_.SetTriangles(translucent_);
    merged_.Draw(stats);
}

void MovingMeshes::Draw(std::span<const Triangle> merged, std::vector<MeshInstance> CachedMesh::*copies,
                        FrameStats& stats) {
    merged_.SetTriangles(merged);
    merged_.Draw(stats);
    for (CachedMesh* mesh : instanced_) {
        // The shadow and opaque passes share one instance buffer, so it is refilled each time;
        // with an empty list, Draw returns at once.
        mesh->buffers->SetInstances(mesh->*copies);
        mesh->buffers->Draw(stats);
    }
}

}  // namespace railhead
