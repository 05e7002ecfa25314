/*
 * Keeps a body's velocities between steps and turns forces, gravity and drag into changes of them.
 * `BeginStep` copies the object's pose and the public settings into `motion_`, the solver then
 * changes the velocities there, and `Advance` writes the resulting pose back to the object.
 * Colliders remember their body, so enabling, disabling or switching detection invalidates those
 * on and below the object.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/physics/physics.h"

namespace railhead {
namespace {

// Mass and inertia are divisors, so settings of zero or less are raised to these.
constexpr float kLeastMass = 1e-4f;
constexpr float kLeastInertia = 1e-8f;

Vec3 ChangeOfVelocity(Vec3 push, ForceMode mode, float resistance) {
    const bool gradual = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool resisted = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // A push of 10 on a mass of 2 adds 5 as `Impulse`, 10 as `VelocityChange`, 5 * `kFixedStep` as
    // `Force` and 10 * `kFixedStep` as `Acceleration`.
    return push * (gradual ? kFixedStep : 1.0f) / (resisted ? resistance : 1.0f);
}

float Damping(float drag) {
    // Without the floor, a drag above 1 / `kFixedStep` would turn the velocity round instead of
    // stopping it.
    return std::max(0.0f, 1 - drag * kFixedStep);
}

}  // namespace

void Rigidbody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (kinematic) motion_ = {};
}

void Rigidbody::SetDetectCollisions(bool detect) {
    detectsCollisions_ = detect;
    InvalidateColliders(GetObject());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!kinematic_) motion_.velocity += ChangeOfVelocity(force, mode, std::max(mass, kLeastMass));
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!kinematic_) motion_.angularVelocity += ChangeOfVelocity(torque, mode, Inertia());
}

void Rigidbody::OnEnable() {
    GetRuntime().Use<Physics>().bodies_.push_back(this);
    InvalidateColliders(GetObject());
}

void Rigidbody::OnDisable() {
    std::erase(GetRuntime().Use<Physics>().bodies_, this);
    InvalidateColliders(GetObject());
}

void Rigidbody::InvalidateColliders(const Object& object) {
    for (const auto& behaviour : object.Behaviours()) {
        if (auto* collider = dynamic_cast<Collider*>(behaviour.get())) collider->Invalidate();
    }
    for (const Object* child : object.Children()) InvalidateColliders(*child);
}

// Every body turns like a solid ball the size of its first collider, which is true enough of small things.
float Rigidbody::Inertia() const {
    constexpr float kSolidBall = 0.4f;
    const Ref<Collider> collider = GetObject().GetInChildren<Collider>();
    const Shape shape = collider ? collider->WorldShape() : Shape{.radius = 1};
    const float radius = glm::length(shape.halfExtents) + shape.radius;
    // A box with half extents (1, 2, 2), no radius and mass 1 has an outer radius of 3 and so an
    // inertia of 0.4 * 9 = 3.6. Without a collider the radius is taken as 1.
    return std::max(kSolidBall * mass * radius * radius, kLeastInertia);
}

void Rigidbody::BeginStep() {
    motion_.position = GetObject().Position();
    motion_.rotation = GetObject().Rotation();
    motion_.mass = std::max(mass, kLeastMass);
    motion_.inertia = Inertia();
    motion_.friction = friction;
    motion_.bounciness = bounciness;
    if (useGravity) motion_.velocity += kGravity * kFixedStep;
    motion_.velocity *= Damping(drag);
    motion_.angularVelocity = ClampLength(motion_.angularVelocity * Damping(angularDrag), maxAngularSpeed);
}

void Rigidbody::Advance(float seconds) {
    Pose pose{motion_.position + motion_.velocity * seconds, motion_.rotation};
    // The axis below is the angular velocity divided by its length, which must not be zero.
    if (!IsZero(motion_.angularVelocity)) {
        const float spin = glm::length(motion_.angularVelocity);
        const Quat turn = glm::angleAxis(spin * seconds, motion_.angularVelocity / spin);
        // The turn is multiplied from the left because the spin is in world space. Normalizing
        // keeps rounding errors from building up over many steps.
        pose.rotation = glm::normalize(turn * pose.rotation);
    }
    GetObject().SetPose(pose);
}

}  // namespace railhead
