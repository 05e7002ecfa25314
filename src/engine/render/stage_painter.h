#pragma once

#include <optional>

#include "engine/render/effect_sprites.h"
#include "engine/render/lighting.h"
#include "engine/render/merged_scenery.h"
#include "engine/render/moving_meshes.h"

namespace railhead {

/// How a stage is to be filmed.
struct Take {
    Viewpoint view;
    /// Of the bound target, in pixels.
    glm::ivec2 size;
    Colour skyTop = kClear;
    Colour skyBottom = kClear;
    float shadowDistance = 0;
};

/// Draws the three-dimensional part of a picture.
class StagePainter {
public:
    StagePainter(SpritePainter& sprites, bool software) : sprites_(sprites), software_(software) {}

    /// Merges and bakes the world's scenery, if it or the sun has changed. A stage with scenery is drawn with
    /// the one that was set last.
    void SetScenery(const Stage& stage);
    /// Fills the bound target. Leaves blending on, and depth testing and culling off.
    void Draw(const Stage& stage, const Take& take, FrameStats& stats);

    void EndFrame() { meshes_.EndFrame(); }

private:
    void DrawOpaqueScenery(const Viewpoint& view, FrameStats& stats);
    void StartFilling() const;
    void DrawShadows(FrameStats& stats);
    void DrawSky(const Take& take, FrameStats& stats);

    SpritePainter& sprites_;
    bool software_;
    Lighting lighting_;
    MovingMeshes meshes_;
    EffectSprites effects_;
    MeshBuffers sky_{GL_STREAM_DRAW};
    const LightMaps openGround_;

    SceneryLists sceneryLists_;
    Daylight bakedFor_;
    std::optional<MergedScenery> scenery_;
    std::optional<LightMaps> lightMaps_;
};

}  // namespace railhead
