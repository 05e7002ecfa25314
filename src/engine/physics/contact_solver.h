#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/shape.h"

namespace railhead {

/// A dynamic body as the solver sees it.
struct Motion {
    /// Of the centre of mass.
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    float mass = 1;
    float inertia = 1;
    float friction = 0;
    float bounciness = 0;
};

/// Changes the velocities of touching bodies so that they bounce, slide, roll and rest.
///
/// It drives Bullet's constraint solver directly. Bullet's ready-made world would visit every wall in every
/// step, allocate whenever something starts to move, and count in variables shared by all threads.
class ContactSolver {
public:
    /// Shapes nearer than this are in contact.
    static constexpr float kContactDistance = 0.01f;

    ContactSolver();
    ~ContactSolver();

    /// Notes a contact for the next `Solve`. `pair` names the two colliders from step to step; `other` is
    /// null for anything that is not a dynamic body.
    void Add(std::uint64_t pair, Motion& body, Motion* other, const Gap& gap);
    void Solve(float seconds);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace railhead
