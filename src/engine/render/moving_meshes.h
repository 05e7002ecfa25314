#pragma once

#include <optional>
#include <vector>

#include "engine/render/asset_cache.h"
#include "engine/render/mesh_buffers.h"
#include "engine/render/stage.h"
#include "engine/render/viewpoint.h"

namespace railhead {

/// Draws a stage's meshes in few calls. Large or much repeated ones are instanced; the rest, such as the
/// parts of rigs, are merged anew in every frame.
class MovingMeshes {
public:
    /// Chooses what the next calls draw; `stage` must outlast them.
    void Prepare(const Stage& stage, const Viewpoint& view, float shadowDistance);

    // Each draws with the current shader.
    void DrawShadows(FrameStats& stats);
    void DrawOpaque(FrameStats& stats);
    void DrawTranslucent(FrameStats& stats);

    /// The boxes of the meshes that want a blob below them.
    const std::vector<Extent>& Blobs() const { return blobs_; }

    void EndFrame() { cache_.EndFrame(); }

private:
    struct CachedMesh {
        explicit CachedMesh(const Mesh& mesh) : packed(mesh) {}

        PackedMesh packed;
        std::optional<MeshBuffers> buffers;
        // Of the stage being prepared.
        int uses = 0;
        std::vector<MeshInstance> instances;
        std::vector<MeshInstance> casters;
    };

    struct Item {
        const MeshDraw* draw;
        CachedMesh* mesh;
        float distance;
        bool seen;
        bool casts;
    };

    void Clear();
    std::vector<Item> Cull(const Stage& stage, const Viewpoint& view, float shadowDistance);
    void Instance(const Item& item);
    void Merge(const Item& item, Vec3 eye, Vec3 towardSun);
    void Draw(std::span<const Triangle> merged, std::vector<MeshInstance> CachedMesh::*copies,
              FrameStats& stats);

    AssetCache<Mesh, CachedMesh> cache_;
    std::vector<CachedMesh*> instanced_;
    std::vector<Extent> blobs_;
    MeshBuffers merged_{GL_STREAM_DRAW};
    std::vector<MeshVertex> vertices_;
    std::vector<Triangle> opaque_;
    std::vector<Triangle> translucent_;
    std::vector<Triangle> sunlit_;
};

}  // namespace railhead
