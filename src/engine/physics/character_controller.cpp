#include "engine/physics/character_controller.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics/physics.h"

namespace railhead {
namespace {

/// Moves are swept with a capsule this much thinner, so that the floor it stands on and the seams in it do
/// not count as obstacles. The full capsule is pushed out afterwards.
constexpr float kSkin = 0.005f;
constexpr float kGroundReach = 0.02f;
constexpr float kHarmlessOverlap = 1e-4f;
constexpr int kMaxSlides = 5;
constexpr int kMaxPushes = 4;
/// Round shapes whose axes are nearer than this stand on one spot, where the way out is anybody's guess.
constexpr float kOneSpot = 1e-3f;

float SoleHeight(const Shape& capsule) {
    return capsule.Bounds().min.y;
}

/// Whether `other` is an upright round shape whose axis is that of `capsule`.
bool StandsOnOneSpot(const Shape& capsule, const Shape& other) {
    const bool upright = other.halfExtents.x == 0 && other.halfExtents.z == 0 && other.radius > 0;
    return upright && glm::length(Flat(other.center - capsule.center)) < kOneSpot;
}

Vec3 Along(Vec3 motion, Vec3 normal) {
    return motion - normal * glm::dot(motion, normal);
}

}  // namespace

struct CharacterController::Obstacle {
    Impact impact;
    /// How far its top is above the capsule's sole.
    float height = 0;
};

void CharacterController::Move(Vec3 motion) {
    if (!IsRunning() || !std::isfinite(glm::length(motion))) return;
    GetRuntime().Use<Physics>().Sync();

    const Shape start = WorldShape();
    Shape capsule = start;
    Slide(capsule, Flat(motion), Gait::Walk);
    Slide(capsule, kUp * motion.y, motion.y > 0 ? Gait::Glide : Gait::Fall);
    PushOut(capsule);
    if (capsule != start) GetObject().SetPosition(GetObject().Position() + (capsule.center - start.center));
}

bool CharacterController::IsGrounded() const {
    if (!IsRunning()) return false;
    GetRuntime().Use<Physics>().Sync();
    const auto below = FirstObstacle(WorldShape(), -kUp * kGroundReach);
    return below && IsFooting(*below);
}

std::optional<CharacterController::Obstacle> CharacterController::FirstObstacle(const Shape& capsule,
                                                                                Vec3 motion) const {
    constexpr float kGlancing = 1e-3f;
    Shape thin = capsule;
    thin.radius -= kSkin;
    const float reach = glm::length(motion);
    const Vec3 direction = motion / reach;

    std::optional<Obstacle> first;
    const Extent swept = capsule.Bounds().Joined(capsule.Moved(motion).Bounds());
    for (const Shape* solid : GetRuntime().Use<Physics>().SolidsNear(*this, swept)) {
        // It would show the way out that this character does not take.
        if (StandsOnOneSpot(capsule, *solid)) continue;
        const auto impact = Sweep(thin, direction, reach, *solid);
        if (!impact || glm::dot(direction, impact->normal) > -kGlancing) continue;
        if (first && first->impact.distance <= impact->distance) continue;
        first = Obstacle{*impact, solid->Bounds().max.y - SoleHeight(capsule)};
    }
    return first;
}

bool CharacterController::IsFooting(const Obstacle& obstacle) const {
    return obstacle.impact.normal.y >= std::cos(glm::radians(slopeLimit)) || obstacle.height <= stepHeight;
}

void CharacterController::Slide(Shape& capsule, Vec3 motion, Gait gait) const {
    const Vec3 wish = motion;
    float lifted = 0;
    for (int slide = 0; slide < kMaxSlides && !IsZero(motion); ++slide) {
        const auto obstacle = FirstObstacle(capsule, motion);
        const Vec3 free = obstacle ? glm::normalize(motion) * obstacle->impact.distance : motion;
        capsule.center += free;
        motion -= free;
        if (!obstacle || (gait == Gait::Fall && IsFooting(*obstacle))) break;

        const Vec3 normal = obstacle->impact.normal;
        if (gait != Gait::Walk) {
            motion = Along(motion, normal);
        } else if (lifted == 0 && obstacle->height > 0 && obstacle->height <= stepHeight) {
            const float before = capsule.center.y;
            Slide(capsule, kUp * obstacle->height, Gait::Glide);
            lifted = capsule.center.y - before;
        } else {
            motion = Along(motion, IsFooting(*obstacle) ? normal : Normalized(Flat(normal)));
        }
        // In a corner the two walls would hand the motion back and forth.
        if (glm::dot(motion, wish) <= 0) break;
    }
    if (lifted > 0) Slide(capsule, -kUp * lifted, Gait::Fall);
}

void CharacterController::PushOut(Shape& capsule) const {
    for (int push = 0; push < kMaxPushes; ++push) {
        Gap deepest;
        for (const Shape* solid : GetRuntime().Use<Physics>().SolidsNear(*this, capsule.Bounds())) {
            Gap gap = GapBetween(capsule, *solid);
            if (StandsOnOneSpot(capsule, *solid)) {
                const float yaw = glm::radians(sideStepYaw);
                gap.normal = {std::sin(yaw), 0, std::cos(yaw)};
            }
            if (gap.distance < deepest.distance) deepest = gap;
        }
        if (deepest.distance > -kHarmlessOverlap) return;
        // Swept too: being crowded by another character must not squeeze this one through a wall.
        Slide(capsule, deepest.normal * -deepest.distance, Gait::Glide);
    }
}

}  // namespace railhead
