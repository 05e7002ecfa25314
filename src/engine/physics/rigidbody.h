#pragma once

#include "engine/core/object.h"
#include "engine/physics/contact_solver.h"

namespace railhead {

/// How a push acts on a body.
enum class ForceMode {
    /// For the length of the next fixed step.
    Force,
    /// Like `Force`, whatever the mass.
    Acceleration,
    /// At once.
    Impulse,
    /// Like `Impulse`, whatever the mass.
    VelocityChange,
};

/// Lets physics move its object, with the colliders on and below it, about the object's origin.
///
/// Every move is swept, so no speed carries a body past a wall or a trigger. A body whose collider is a
/// trigger pauses for the rest of the step where it enters something solid, which is where its
/// `OnTriggerEnter` finds it.
class Rigidbody : public Behaviour {
public:
    float mass = 1;
    bool useGravity = true;
    /// The shares of speed and of spin lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    /// In radians a second, like the angular velocity.
    float maxAngularSpeed = 7;
    float friction = 0.6f;
    /// The share of the speed into a surface that comes back out of it.
    float bounciness = 0;

    /// A kinematic body is moved by code alone. Becoming one stops it.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    /// While this is off its colliders meet nothing and no query finds them.
    bool DetectsCollisions() const { return detectsCollisions_; }
    void SetDetectCollisions(bool detect);

    Vec3 Velocity() const { return motion_.velocity; }
    void SetVelocity(Vec3 velocity) { motion_.velocity = velocity; }
    Vec3 AngularVelocity() const { return motion_.angularVelocity; }
    void SetAngularVelocity(Vec3 velocity) { motion_.angularVelocity = velocity; }

    /// Both are in world space, and do nothing to a kinematic body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void InvalidateColliders(const Object& object);
    float Inertia() const;
    /// Takes up the object's pose and applies gravity and drag.
    void BeginStep();
    /// Moves the object as far as its velocities carry it in `seconds`.
    void Advance(float seconds);

    Motion motion_;
    bool kinematic_ = false;
    bool detectsCollisions_ = true;
};

}  // namespace railhead
