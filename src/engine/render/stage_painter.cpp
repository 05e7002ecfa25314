#include "engine/render/stage_painter.h"

#include <malloc.h>

#include <array>
#include <future>

#include "engine/render/colours.h"

namespace railhead {
namespace {

/// In clip space, just short of the far plane.
constexpr float kSkyDepth = 0.99999f;
/// The sun is baked anew once it has moved further than this.
constexpr float kSunTolerance = 1e-3f;

using Kind = MergedScenery::Kind;

SceneryPieces Joined(const SceneryLists& lists) {
    SceneryPieces pieces;
    for (const auto& list : lists) pieces.insert(pieces.end(), list->begin(), list->end());
    return pieces;
}

void Clear(const Take& take) {
    glViewport(0, 0, take.size.x, take.size.y);
    glDepthMask(GL_TRUE);
    glClearColor(take.skyTop.r, take.skyTop.g, take.skyTop.b, take.skyTop.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void BeginOpaque() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Space is left-handed, so outward faces wind clockwise on the screen.
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void BeginBlending() {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void StagePainter::SetScenery(const Stage& stage) {
    const Daylight& daylight = stage.daylight;
    const bool changed = stage.scenery != sceneryLists_ || daylight.groundHeight != bakedFor_.groundHeight;
    if (!changed && glm::distance(daylight.towardSun, bakedFor_.towardSun) < kSunTolerance) return;

    sceneryLists_ = stage.scenery;
    bakedFor_ = daylight;
    lightMaps_.reset();
    if (changed) scenery_.reset();
    if (sceneryLists_.empty()) return;

    const SceneryPieces pieces = Joined(sceneryLists_);
    auto light = std::async(std::launch::async,
                            [&] { return BakeLight(pieces, daylight.towardSun, daylight.groundHeight); });
    if (changed) scenery_.emplace(pieces, daylight.groundHeight);
    lightMaps_.emplace(light.get());
#ifdef __GLIBC__
    // Loading and baking leave many megabytes free in other threads' heaps, where nothing would use them
    // again.
    malloc_trim(0);
#endif
}

void StagePainter::Draw(const Stage& stage, const Take& take, FrameStats& stats) {
    const bool withScenery = !stage.scenery.empty() && scenery_;
    lighting_.Apply(take.view, stage, withScenery ? *lightMaps_ : openGround_);
    Clear(take);

    BeginOpaque();
    if (withScenery) DrawOpaqueScenery(take.view, stats);
    BeginBlending();
    glUseProgram(lighting_.ground);
    if (withScenery) scenery_->Draw(Kind::TranslucentGround, take.view, stats);
    meshes_.Prepare(stage, take.view, take.shadowDistance);
    DrawShadows(stats);

    BeginOpaque();
    glUseProgram(lighting_.solid);
    meshes_.DrawOpaque(stats);
    if (take.skyTop != take.skyBottom) DrawSky(take, stats);
    StartFilling();

    BeginBlending();
    if (withScenery) scenery_->Draw(Kind::Translucent, take.view, stats);
    meshes_.DrawTranslucent(stats);
    glDisable(GL_CULL_FACE);
    effects_.Draw(stage, meshes_.Blobs(), take.view, sprites_, stats);
    glDisable(GL_DEPTH_TEST);
}

void StagePainter::DrawOpaqueScenery(const Viewpoint& view, FrameStats& stats) {
    glUseProgram(lighting_.solid);
    scenery_->Draw(Kind::Solid, view, stats);
    glUseProgram(lighting_.ground);
    scenery_->Draw(Kind::Ground, view, stats);
    StartFilling();
}

/// A software renderer's threads can fill the pixels so far while this one goes on with the next triangles.
void StagePainter::StartFilling() const {
    if (software_) glFlush();
}

void StagePainter::DrawShadows(FrameStats& stats) {
    glUseProgram(lighting_.shadow);
    glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The stencil darkens a pixel once, however many triangles fall on it.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    meshes_.DrawShadows(stats);
    glDisable(GL_STENCIL_TEST);
}

void StagePainter::DrawSky(const Take& take, FrameStats& stats) {
    const Mat4 toWorld = glm::inverse(take.view.ViewProjection());
    const auto corner = [&](float x, float y) {
        const Vec4 point = toWorld * Vec4(x, y, kSkyDepth, 1);
        return MeshVertex{Vec3(point) / point.w,
                          {0, 127, 0, MeshVertex::kUnlit},
                          ToBytes(ToVec4(y > 0 ? take.skyTop : take.skyBottom))};
    };
    // Wider than the screen, since far points come back from clip space only roughly.
    constexpr float kEdge = 1.02f;
    sky_.SetVertices(std::array{corner(-kEdge, -kEdge), corner(-kEdge, kEdge), corner(kEdge, kEdge),
                                corner(kEdge, -kEdge)});
    sky_.SetTriangles(std::array{Triangle(0, 1, 2), Triangle(0, 2, 3)});
    sky_.Draw(stats);
}

}  // namespace railhead
