#include "content/actors/gait.h"

#include <algorithm>

#include "engine/core/object.h"

namespace railhead {
namespace {

/// The "Speed" that the run clips are made for, and the one at which the strides reach their full length.
constexpr float kClipSpeed = 2.0f / 3;
constexpr float kFullStrideSpeed = 0.55f;
constexpr float kTurnTime = 0.05f;

}  // namespace

Vec3 Gait::Steering(const Animator& animator) {
    return Normalized(Vec3(animator.GetFloat("H"), 0, animator.GetFloat("V")));
}

void Gait::OnEnable() {
    lastPosition_ = GetObject().Position();
}

void Gait::LateUpdate() {
    // Another player's character is told only its "Speed", so its way is read off its movement.
    const Vec3 position = GetObject().Position();
    const Vec3 moved = Flat(position - std::exchange(lastPosition_, position));
    if (const Vec3 steering = Steering(*animator); !IsZero(steering)) {
        way_ = steering;
    } else if (!IsZero(moved)) {
        way_ = Normalized(moved);
    }

    const float speed = animator->GetFloat("Speed");
    const Vec3 stride = glm::conjugate(GetObject().Rotation()) * way_ * Clamp01(speed / kFullStrideSpeed);
    animator->SetFloat(kSideways, stride.x, kTurnTime);
    animator->SetFloat(kOnward, stride.z, kTurnTime);
    animator->SetFloat(kPace, std::max(speed / kClipSpeed, 1.0f));
}

}  // namespace railhead
