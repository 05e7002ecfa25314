/*
 * Films the meshes below a camera's object into a texture kept for that camera. Film finds the
 * camera's shot, returns early if a still is up to date, and otherwise renders into a target
 * shared by all shots and copies the result to the shot's texture. EndFrame ages the shots and
 * drops those whose camera is gone or that went unfilmed for too long; Film resets the age.
 */
#include "engine/render/previews.h"

#include <algorithm>

#include "engine/core/object.h"

namespace railhead {
namespace {

/// As the preview's eye sees it: from the left, above and in front.
constexpr Vec3 kStudioSun{-0.55f, 0.62f, -0.56f};
/// The share of the picture that fitted content fills.
constexpr float kFill = 0.92f;
constexpr int kSmoothing = 2;
constexpr int kLargestSide = 2048;
constexpr int kFramesKept = 300;

/// Calls `visit` with every vertex of the stage, in world space.
void ForEachPoint(const Stage& stage, auto visit) {
    for (const MeshDraw& draw : stage.meshes) {
        for (const Vec3& position : draw.mesh->positions) visit(Vec3(draw.pose * Vec4(position, 1)));
    }
}

/// What to look at, and from how far, to see all meshes.
std::pair<Vec3, float> Fit(const Stage& stage, Quat rotation, float fieldOfView, float aspect) {
    const Quat toEye = glm::inverse(rotation);
    Extent box;
    ForEachPoint(stage, [&](Vec3 point) { box.Add(toEye * point); });
    const Vec2 slope = Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2) * kFill;
    float distance = 0;
    ForEachPoint(stage, [&](Vec3 point) {
        const Vec3 seen = toEye * point - box.Centre();
        // Far enough for every point to fit: with a slope of 0.5, a point 1 to the side needs 2,
        // or 3 if it also lies 1 nearer to the eye.
        distance =
            std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    });
    return {rotation * box.Centre(), distance};
}

Viewpoint ViewOf(const PreviewCamera& camera, const Stage& stage, float aspect) {
    const Object& object = camera.GetObject();
    const Quat rotation = object.Rotation() * Euler(camera.pitch, camera.yaw, 0);
    const auto [focus, distance] =
        camera.fitToContent && !stage.meshes.empty()
            ? Fit(stage, rotation, camera.fieldOfView, aspect)
            : std::pair(object.PointToWorld(camera.focus), camera.distance * object.Scale().y);
    const Pose eye{focus - rotation * kForward * distance, rotation};
    // At a distance of 2 the depth runs from 0.1 to 40.
    constexpr float kDepthRange = 20;
    return {eye,
            PerspectiveFrom(eye, camera.fieldOfView, aspect, distance / kDepthRange, distance * kDepthRange)};
}

}  // namespace

void Previews::Film(const PreviewCamera& camera, glm::ivec2 size, FrameStats& stats) {
    size = glm::clamp(size, 1, kLargestSide);
    Shot& shot = ShotOf(camera);
    // Comes before the early return, so that a still in use isn't dropped for not being filmed
    // again.
    shot.idleFrames = 0;
    Stage stage = Stage::Below(camera.GetObject());
    Content content;
    for (const MeshDraw& draw : stage.meshes) content.emplace_back(draw.mesh, draw.material);
    // Poses aren't compared: a still is filmed anew only for another size, mesh or material.
    if (camera.still && size == shot.size && content == shot.content) return;

    if (size != shot.size) shot.texture = gl::MakeTexture(size, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    shot.size = size;
    shot.content = std::move(content);

    const bool smooth = camera.still || size.x * size.y <= smoothPixels_;
    // When smooth, 300 by 200 is filmed at 600 by 400. 1500 by 400 is capped to 2048 by 800, so
    // the view takes its aspect from size, not from filmed.
    const glm::ivec2 filmed = glm::min(size * (smooth ? kSmoothing : 1), kLargestSide);
    if (!target_ || target_->Size() != filmed) target_.emplace(filmed);
    glBindFramebuffer(GL_FRAMEBUFFER, target_->FramebufferName());

    const Viewpoint view = ViewOf(camera, stage, static_cast<float>(size.x) / static_cast<float>(size.y));
    stage.scenery.clear();
    // The sun turns with the eye's yaw but not its pitch, so content is lit from the same side
    // whichever way the camera faces.
    stage.daylight.towardSun = AngleAxis(YawOf(view.Eye().rotation * kForward), kUp) * Normalized(kStudioSun);
    painter_.Draw(stage, {.view = view, .size = filmed}, stats);
    target_->CopyToTexture(shot.texture, size);
}

void Previews::EndFrame() {
    for (Shot& shot : shots_) ++shot.idleFrames;
    // A shot filmed in this frame stands at 1 here; one left alone goes when it reaches 301.
    std::erase_if(shots_, [](const Shot& shot) { return !shot.camera || shot.idleFrames > kFramesKept; });
    if (shots_.empty()) target_.reset();
}

// Matches by the camera's identity, not its settings.
Previews::Shot& Previews::ShotOf(const PreviewCamera& camera) {
    for (Shot& shot : shots_) {
        if (shot.camera.Get() == &camera) return shot;
    }
    return shots_.emplace_back(Shot{.camera = camera});
}

}  // namespace railhead
