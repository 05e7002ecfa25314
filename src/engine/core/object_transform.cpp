/*
 * Keeps each object's pose and scale relative to its parent and works out the world values on
 * demand. The local setters store a value and mark the object and its descendants stale; a later
 * read recomputes through ComputeWorld, which brings the parent up to date first. The world
 * setters convert into the parent's space and then use the local ones.
 */
#include "engine/core/object.h"

namespace railhead {

void Object::SetLocalPosition(Vec3 position) {
    if (position == local_.position) return;
    local_.position = position;
    InvalidateWorld();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == local_.rotation) return;
    local_.rotation = rotation;
    InvalidateWorld();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    InvalidateWorld();
}

void Object::SetLocalPose(const Pose& pose) {
    if (pose.position == local_.position && pose.rotation == local_.rotation) return;
    local_ = pose;
    InvalidateWorld();
}

Vec3 Object::Scale() const {
    if (worldStale_) ComputeWorld();
    return worldScale_;
}

Mat4 Object::WorldMatrix() const {
    const Pose& pose = WorldPose();
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return {Vec4(axes[0] * worldScale_.x, 0), Vec4(axes[1] * worldScale_.y, 0),
            Vec4(axes[2] * worldScale_.z, 0), Vec4(pose.position, 1)};
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // Undoes the parent's turn: under a parent at 90 degrees about Y, a world turn of 120 about Y
    // is stored as 30. The conjugate is the inverse only for unit quaternions.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(const Pose& pose) {
    // Copied first: `pose` may be this object's own world pose.
    const Quat rotation = pose.rotation;
    SetPosition(pose.position);
    SetRotation(rotation);
}

void Object::LookAt(Vec3 point) {
    const Vec3 direction = point - Position();
    if (!IsZero(direction)) SetRotation(LookRotation(direction));
}

Vec3 Object::PointToWorld(Vec3 local) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (local * worldScale_);
}

Vec3 Object::PointToLocal(Vec3 world) const {
    const Pose& pose = WorldPose();
    Vec3 local = glm::conjugate(pose.rotation) * (world - pose.position);
    // With a scale of 2, an offset of 6 becomes 3. A zero scale flattens the axis, so 0 stands in
    // for the division.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = worldScale_[axis] == 0 ? 0 : local[axis] / worldScale_[axis];
    return local;
}

void Object::AddPoseListener(PoseListener& listener) {
    // A stale pose reports no further change, so the listener starts from a fresh one.
    WorldPose();
    poseListeners_.push_back(&listener);
}

void Object::RemovePoseListener(PoseListener& listener) {
    std::erase(poseListeners_, &listener);
}

void Object::ComputeWorld() const {
    if (parent_) {
        // PointToWorld must come first: it refreshes the parent, whose cached rotation and scale
        // are then read directly. Braces evaluate left to right, which guarantees this.
        world_ = {parent_->PointToWorld(local_.position), parent_->world_.rotation * local_.rotation};
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        world_ = local_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
}

// Two moves with no read between them notify listeners once, because only a recompute clears the
// flag.
void Object::InvalidateWorld() {
    // The descendants of a stale object are stale already.
    if (std::exchange(worldStale_, true)) return;
    for (PoseListener* listener : poseListeners_) listener->OnPoseChanged();
    for (Object* child : children_) child->InvalidateWorld();
}

}  // namespace railhead
