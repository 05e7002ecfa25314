/*
 * Converts between world points, pixels and rays, and enters each enabled camera in the Display's
 * list. Both conversions rest on FocalLength, so ScreenToRay undoes WorldToScreen for points
 * ahead. Enabling appends to the list and disabling erases, so disabling the newest camera hands
 * the screen back to the one enabled before it.
 */
#include "engine/view/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/runtime.h"
#include "engine/view/display.h"

namespace railhead {
namespace {

/// How many pixels ahead of the eye the screen lies.
float FocalLength(float fieldOfView, Vec2 screen) {
    // At 90 degrees and 1080 pixels of height this is 540 / tan(45°) = 540.
    return screen.y / 2 / std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace

std::optional<Vec3> ViewRay::AtHeight(float height) const {
    const float distance = (height - origin.y) / direction.y;
    // A level ray divides by zero and gives infinity or NaN; a negative distance means the plane
    // lies behind the origin.
    if (!std::isfinite(distance) || distance < 0) return std::nullopt;
    return origin + direction * distance;
}

Ref<Camera> Camera::Main() {
    return Use<Display>().MainCamera();
}

Mat4 Camera::ViewProjection(float aspect) const {
    return PerspectiveFrom(GetObject().WorldPose(), fieldOfView, aspect, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Pose& pose = GetObject().WorldPose();
    const Vec3 seen = glm::inverse(pose.rotation) * (point - pose.position);
    const Vec2 screen = GetRuntime().GetInput().screenSize;
    // Keeps the division finite for a point level with the eye; the returned z stays exact.
    const float depth = std::abs(seen.z) < kVectorTolerance ? kVectorTolerance : seen.z;
    return {screen / 2.0f + Vec2(seen) * FocalLength(fieldOfView, screen) / depth, seen.z};
}

ViewRay Camera::ScreenToRay(Vec2 pixel) const {
    const Pose& pose = GetObject().WorldPose();
    const Vec2 screen = GetRuntime().GetInput().screenSize;
    const Vec3 seen(pixel - screen / 2.0f, FocalLength(fieldOfView, screen));
    return {pose.position, Normalized(pose.rotation * seen)};
}

void Camera::OnEnable() {
    GetRuntime().Use<Display>().cameras_.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(GetRuntime().Use<Display>().cameras_, this);
}

Mat4 PerspectiveFrom(const Pose& pose, float fieldOfView, float aspect, float nearPlane, float farPlane) {
    // The translation applies first, so the world is centred on the eye before it is turned.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(pose.rotation)), -pose.position);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane) * view;
}

}  // namespace railhead
