/*
 * Holds the measures of colliders and works out their world volume from the object's pose. Setters
 * store the value and call `Invalidate`, which marks the collider stale while `Physics` holds it
 * and does nothing otherwise.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/physics/physics.h"

namespace railhead {

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    Invalidate();
}

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    Invalidate();
}

// Worked out afresh on each call and not read from `shape_`. The scale loses its sign, so a
// mirrored object keeps positive measures.
Shape Collider::WorldShape() const {
    const Object& object = GetObject();
    Shape shape = Measure(glm::abs(object.Scale()));
    shape.center = object.PointToWorld(center_);
    shape.rotation = object.Rotation();
    return shape;
}

void Collider::OnEnable() {
    GetObject().AddPoseListener(*this);
    GetRuntime().Use<Physics>().Add(*this);
}

void Collider::OnDisable() {
    GetObject().RemovePoseListener(*this);
    if (physics_) physics_->Remove(*this);
}

void Collider::Invalidate() {
    if (physics_) physics_->MarkStale(*this);
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = glm::abs(size);
    Invalidate();
}

Shape BoxCollider::Measure(Vec3 scale) const {
    return {.halfExtents = size_ * scale * 0.5f};
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Invalidate();
}

Shape SphereCollider::Measure(Vec3 scale) const {
    return {.radius = radius_ * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Invalidate();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Invalidate();
}

Shape CapsuleCollider::Measure(Vec3 scale) const {
    const float radius = radius_ * std::max(scale.x, scale.z);
    // Half the straight part between the two caps: height 2 and radius 0.5 give 2 / 2 - 0.5 = 0.5.
    // A capsule lower than its own width becomes a ball.
    return {.halfExtents = {0, std::max(0.0f, height_ * scale.y / 2 - radius), 0}, .radius = radius};
}

}  // namespace railhead
