#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/navigation/nav_mesh.h"

namespace railhead {

/// Turns its object along the way to a destination and moves it there, through its character controller if it
/// has one. Anything else may move or teleport the object too: the agent goes on from wherever it finds it.
class NavAgent : public Behaviour {
public:
    /// The room in which it gives way to other characters. Its distance from walls is the surface's.
    float radius = 0.5f;
    float height = 2;
    /// How far the object's origin is above the ground.
    float baseOffset = 0;
    /// With 0 it only steers, for an object that root motion carries forward.
    float speed = 3.5f;
    float acceleration = 8;
    /// In degrees a second.
    float angularSpeed = 540;
    /// It stops moving this far from the destination, but keeps facing the way there.
    float stoppingDistance = 0;

    /// False when there is no walkable area.
    bool SetDestination(Vec3 point);
    /// The reachable point nearest to the one asked for; its own position while it has none.
    Vec3 Destination() const;
    /// Along the way; 0 without one.
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity_; }

    /// A stopped agent brakes, no longer turns, and keeps its destination.
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }
    bool IsStopped() const { return stopped_; }

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds);
    Vec3 Feet() const;
    void Plan(NavMesh& mesh);
    Vec3 Heading();
    Vec3 GiveWay(const NavMesh& mesh, Vec3 heading, float seconds);
    void NoteHindrance(Collider& other, float seconds);
    void Walk(const NavMesh& mesh, Vec3 heading, float seconds);

    std::optional<Vec3> goal_;
    NavPath path_;
    std::size_t nextCorner_ = 0;
    Vec3 plannedFrom_{};
    float planAge_ = 0;
    Vec3 velocity_{};
    bool stopped_ = false;
    std::vector<Ref<Collider>> neighbours_;

    /// For how long characters have lately been in its way.
    float hinderedFor_ = 0;
    /// A character it could not get past. Its way leads round `blockedSpot_` until that character moves.
    Ref<Collider> blocker_;
    Shape blockedSpot_;
};

}  // namespace railhead
