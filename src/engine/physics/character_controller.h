#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace railhead {

/// An upright capsule that walks: it slides along walls and other characters, steps onto low things and
/// knows when it stands on something. It has no gravity of its own. Setting the object's position teleports.
class CharacterController : public CapsuleCollider {
public:
    /// The tallest thing it steps onto.
    float stepHeight = 0.3f;
    /// Anything steeper, in degrees, is a wall.
    float slopeLimit = 45;
    /// The heading, in degrees, in which it steps aside from a round shape that stands exactly where it
    /// stands. Two characters crowded onto one spot must not pick the same way, or each client carries its
    /// own one along with the other's copy: give each character its own.
    float sideStepYaw = 0;

    /// Moves the object as far as solid colliders allow, and out of any it was left in. While disabled it
    /// does nothing.
    void Move(Vec3 motion);
    /// Whether it is standing on something now.
    bool IsGrounded() const;

private:
    struct Obstacle;
    enum class Gait { Walk, Glide, Fall };

    std::optional<Obstacle> FirstObstacle(const Shape& capsule, Vec3 motion) const;
    bool IsFooting(const Obstacle& obstacle) const;
    void Slide(Shape& capsule, Vec3 motion, Gait gait) const;
    void PushOut(Shape& capsule) const;
};

}  // namespace railhead
