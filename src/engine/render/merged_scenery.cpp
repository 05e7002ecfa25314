/*
 * Merges scenery pieces into one world-space vertex buffer and picks, at each draw, which of its
 * triangles to send. The constructor poses each piece's vertices and deals its triangles out to
 * patches by kind, place and, for ground, height. Draw culls whole patches against the view, sorts
 * the rest, then tests single faces against the eye. Faces hold indices into the vertices, which
 * are uploaded once.
 */
#include "engine/render/merged_scenery.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/light_bake.h"

namespace railhead {
namespace {

constexpr float kPatchWidth = 5;
/// Ground closer together in height than this is one layer.
constexpr float kLayerThickness = 0.004f;
/// A face counts as level when its normal's y is at least this.
constexpr float kLevel = 0.95f;

}  // namespace

/// Deals faces out to their patches.
class MergedScenery::Sorter {
public:
    Sorter(std::vector<Patch>& patches, float groundHeight)
        : patches_(patches), groundHeight_(groundHeight) {}

    void Add(std::span<const MeshVertex> vertices, Triangle corners, bool translucent) {
        const Vec3 cross = FaceNormal(vertices, corners);
        const float doubleArea = glm::length(cross);
        // Without area there is no direction, and the division below would give NaN.
        if (doubleArea <= 0) return;
        const Vec3 normal = cross / doubleArea;
        Extent box;
        for (int i = 0; i < 3; ++i) box.Add(vertices[corners[i]].position);
        const float top = box.max.y - groundHeight_;
        // Undersides on or below the ground are left out for good.
        if (top <= kGroundThickness && normal.y < -kLevel) return;

        const bool ground = std::abs(top) <= kGroundThickness && normal.y > kLevel &&
                            vertices[corners.x].normal.w != MeshVertex::kUnlit;
        const Kind kind = ground ? (translucent ? Kind::TranslucentGround : Kind::Ground)
                                 : (translucent ? Kind::Translucent : Kind::Solid);
        const glm::ivec3 cell = glm::floor(box.Centre() / kPatchWidth);
        // Cells round down, so x = 12 falls in cell 2 and x = -1 in cell -1. Ground is split by
        // height as well, a top of 0.012 giving layer 3, so that Draw can order the layers.
        Patch& patch = PatchFor({kind, cell.x, cell.z, ground ? std::lround(top / kLayerThickness) : 0});
        patch.extent.Add(box.min);
        patch.extent.Add(box.max);
        patch.faces.push_back({corners, Vec4(normal, -glm::dot(normal, vertices[corners.x].position))});
    }

private:
    using Key = std::tuple<Kind, int, int, long>;

    // Runs of faces with one key skip the map. The initial lastKey_ equals the key of solid faces
    // in cell 0, 0, hence the test for an empty list.
    Patch& PatchFor(const Key& key) {
        if (patches_.empty() || key != lastKey_) {
            const auto [entry, added] = indices_.try_emplace(key, patches_.size());
            if (added) patches_.push_back({.kind = std::get<Kind>(key)});
            lastKey_ = key;
            lastIndex_ = entry->second;
        }
        return patches_[lastIndex_];
    }

    std::vector<Patch>& patches_;
    float groundHeight_;
    std::map<Key, std::size_t> indices_;
    Key lastKey_;
    std::size_t lastIndex_ = 0;
};

MergedScenery::MergedScenery(std::span<const SceneryPiece> pieces, float groundHeight) {
    std::size_t vertexCount = 0;
    for (const SceneryPiece& piece : pieces) vertexCount += piece.mesh->positions.size();
    std::vector<MeshVertex> vertices;
    vertices.reserve(vertexCount);

    std::unordered_map<const Mesh*, PackedMesh> packed;
    Sorter sorter(patches_, groundHeight);
    for (const SceneryPiece& piece : pieces) {
        // Packs each mesh once, at its first piece.
        const PackedMesh& mesh = packed.try_emplace(piece.mesh.get(), *piece.mesh).first->second;
        const std::uint32_t first = mesh.AppendVertices(vertices, piece.pose, {});
        const bool mirrored = glm::determinant(piece.pose) < 0;
        for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
            sorter.Add(vertices, Rebased(mesh.triangles[i], first, mirrored), i >= mesh.opaqueCount);
        }
    }
    for (Patch& patch : patches_) patch.faces.shrink_to_fit();
    buffers_.SetVertices(vertices);
}

void MergedScenery::Draw(Kind kind, const Viewpoint& view, FrameStats& stats) {
    const Vec3 eye = view.Eye().position;
    const bool ground = kind == Kind::Ground || kind == Kind::TranslucentGround;
    // Opaque faces go nearest first, so that what they hide is never shaded; the others blend farthest first.
    const float order = kind == Kind::Solid || kind == Kind::Ground ? 1 : -1;
    std::vector<std::pair<float, const Patch*>> visible;
    for (const Patch& patch : patches_) {
        if (patch.kind != kind || !view.Sees(patch.extent)) continue;
        // Ground is ordered by height: opaque layers from the top down, translucent ones from the
        // bottom up, as they lie on each other.
        const float distance = ground ? -patch.extent.max.y : glm::distance(eye, patch.extent.Centre());
        visible.emplace_back(distance * order, &patch);
    }
    // Equal distances fall back to the patches' addresses, so ties keep one order from frame to
    // frame.
    std::ranges::sort(visible);

    seen_.clear();
    for (const auto& [distance, patch] : visible) {
        for (const Face& face : patch->faces) {
            // Signed distance of the eye from the face; zero or less means edge-on or turned away.
            if (glm::dot(face.plane, Vec4(eye, 1)) > 0) seen_.push_back(face.corners);
        }
    }
    buffers_.SetTriangles(seen_);
    buffers_.Draw(stats);
}

}  // namespace railhead
